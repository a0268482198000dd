// talevorn-cli path, stats and play --from on the sample story and on small
// stories written with the real writers: every path printed replays in the
// engine, and each answer has its exit status.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cli_run.h"
#include "engine/engine.h"
#include "files/project_file.h"
#include "model/story.h"

namespace talevorn::cli_test {
namespace {

// Stops at the first thing that is no number: "1 2 1 3 4" and its line break give five events,
// while a message that starts with a word gives none.
std::vector<std::int32_t> Events(const std::string& line) {
  std::vector<std::int32_t> events;
  std::istringstream in(line);
  for (std::int32_t e = 0; in >> e;) events.push_back(e);
  return events;
}

// Plays the story in the tables along the events, choosing at each an offered
// option that leads to the next.
bool Replays(const std::vector<std::int32_t>& events) {
  // Works on the global tables and play state, so the story has to be loaded before the call.
  // StartPlay comes first so that events from an earlier replay do not count.
  engine::StartPlay();
  // A path of the start event alone is valid: the loop below then has nothing to choose.
  if (events.empty() || events[0] != engine::kStartEvent) return false;
  for (std::size_t i = 1; i < events.size(); ++i) {
    // Asked again at each step, because what is offered depends on the events that have happened:
    // in kKeyStory the way from 3 to 4 opens only after 2.
    const engine::Offered offered = engine::Show();
    int chosen = 0;
    // Options count from 1, which leaves 0 to mean that none was found. The first offered option
    // with the right target is taken.
    for (int k = 1; k <= kOptions && chosen == 0; ++k) {
      if (offered[k] && engine::Target(CurrentEvent, k) == events[i]) chosen = k;
    }
    if (chosen == 0 || !engine::Choose(chosen)) return false;
  }
  return true;
}

// Event 3 needs the key of event 2, which is off the straight way.
const StorySpec kKeyStory{.events = {{1, "Sień", {{"Do drzwi", 0, 0, 0, 0, 3}, {"Do piwnicy", 0, 0, 0, 0, 2}}},
                                     {2, "Piwnica. Leży tu klucz.", {{"Wróć", 0, 0, 0, 0, 1}}},
                                     {3, "Drzwi", {{"Otwórz kluczem", 2, 0, 0, 0, 4}, {"Wróć", 0, 0, 0, 0, 1}}},
                                     {4, "Skarbiec", {}},
                                     {5, "Zapomniane", {}}}};

TEST(CliPath, EveryPathToAnEventOfTheSampleReplays) {
  ClearStory();
  ReadProjectFile(EXAMPLES_DIR "/las.prj");
  const std::int32_t last = LastUsedEvent();
  // Without this, empty tables would let the loop pass with nothing tested.
  ASSERT_GT(last, 1);
  for (std::int32_t e = 1; e <= last; ++e) {
    const CliRun run = RunCli({"path", EXAMPLES_DIR "/las.prj", std::to_string(e)});
    ASSERT_EQ(run.status, 0) << e << ": " << run.out << run.err;
    const std::vector<std::int32_t> events = Events(run.out);
    EXPECT_EQ(run.out.back(), '\n');
    // Has to be fatal, as back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty()) << e;
    EXPECT_EQ(events.back(), e);
    EXPECT_TRUE(Replays(events)) << "to " << e << ": " << run.out;
  }
}

TEST(CliPath, GoesRoundForTheKeyAndReadsAGameAsWell) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/klucz.prj", kKeyStory);
  WriteGame(dir + "/klucz.gra", kKeyStory);
  // The same answer is wanted from a project, from a game given without a flag and from one named
  // with --game. Event 3 is one step from the start, but its option to 4 needs event 2, hence the
  // way 1 2 1 3 4.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"path", dir + "/klucz.prj", "4"}, {"path", dir + "/klucz.gra", "4"},
        {"path", "--game", dir + "/klucz.gra", "4"}}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1 2 1 3 4\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliPath, AnUnreachableEventGivesItsReason) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/klucz.prj", kKeyStory);
  const CliRun run = RunCli({"path", dir + "/klucz.prj", "5"});
  // An unreachable event is an answer, not a failure: it goes to the standard output with status
  // 1, and the error output stays empty.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Zdarzenie 5: żaden ciąg opcji nie prowadzi tu od zdarzenia 1\n");
  EXPECT_EQ(run.err, "");
}

// Too small a budget leaves the answer open, which path and check say.
TEST(CliPath, ASearchOutOfItsBudgetIsUndecided) {
  const std::string dir = FreshDir();
  // Event 5 is left out because no option leads to it; what remains for check to report is the
  // undecided events alone.
  WriteProject(dir + "/klucz.prj", {.events = {kKeyStory.events.begin(), kKeyStory.events.end() - 1}});
  const CliRun path = RunCli({"path", "--states", "2", dir + "/klucz.prj", "4"});
  EXPECT_EQ(path.status, 3);
  EXPECT_EQ(path.out, "Zdarzenie 4: nierozstrzygnięte\n");
  EXPECT_EQ(RunCli({"path", "--states", "10", dir + "/klucz.prj", "4"}).out, "1 2 1 3 4\n");
  const CliRun check = RunCli({"check", "--project", dir + "/klucz.prj", "--states=1"});
  EXPECT_EQ(check.status, 3);
  // With one state the search settles event 1 and leaves 2, 3 and 4 open.
  EXPECT_EQ(check.out, "Zdarzeń nierozstrzygniętych w granicach przeszukiwania: 3\n");
  const CliRun stats = RunCli({"stats", "--states", "1", dir + "/klucz.prj"});
  // For stats an undecided ending is one more figure, so the status stays 0 where path and check
  // give 3.
  EXPECT_EQ(stats.status, 0);
  EXPECT_NE(stats.out.find("Zakończenia nierozstrzygnięte: 1\n"), std::string::npos) << stats.out;
}

TEST(CliPath, AMissingStoryIsAFileFailure) {
  const CliRun run = RunCli({"path", FreshDir() + "/brak.prj", "3"});
  // Status 2 keeps a file that cannot be read apart from an unreachable event, 1, and an undecided
  // one, 3.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("File not found."), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

// Events 4 and 5 have no options and count as endings, but only 4 can be reached, so the shortest
// and the longest way are the same. An event passed twice is read twice: 1+2+4+1+1+2+1+2+1 gives
// the 15 words.
TEST(CliStats, PrintsTheFiguresOneALine) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/klucz.prj", kKeyStory);
  const CliRun run = RunCli({"stats", dir + "/klucz.prj"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Words: texts 1 + 4 + 1 + 1 + 1, captions 2 + 2 + 1 + 2 + 1; the way: Sień,
  // Do piwnicy, Piwnica…, Wróć, Sień, Do drzwi, Drzwi, Otwórz kluczem, Skarbiec.
  EXPECT_EQ(run.out,
            "Zdarzenia: 5\n"
            "Opcje: 5\n"
            "Zakończenia: 2\n"
            "Słowa: 16\n"
            "Czas czytania: 0,1 min\n"
            "Najkrótsza droga do zakończenia: 5 zdarzeń, 15 słów (do zdarzenia 4)\n"
            "Najdłuższa droga do zakończenia: 5 zdarzeń, 15 słów (do zdarzenia 4)\n");
}

TEST(CliCheck, ExitsCleanOnTheSampleAndOnTheKeyStory) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/klucz.prj", {.events = {kKeyStory.events.begin(), kKeyStory.events.end() - 1}});
  EXPECT_EQ(RunCli({"check", "--project", dir + "/klucz.prj"}).status, 0);
  EXPECT_EQ(RunCli({"check", "--project", EXAMPLES_DIR "/las.prj"}).status, 0);
}

// The way to the treasury picks up the key, so leaving with it is offered.
TEST(CliPlayFrom, StartsAtTheEventWithThePathsEventsHappened) {
  StorySpec story = kKeyStory;
  // Index 3 is event 4. The new option requires event 2, so it shows only if the events of the
  // path found were marked as happened.
  story.events[3].options = {{"Wyjdź z kluczem", 2, 0, 0, 0, 1}};
  const std::string dir = FreshDir();
  WriteGame(dir + "/klucz.gra", story);
  // The restart goes to event 1, not back to the event given with --from.
  const CliRun run = RunCli({"play", "--from", "4", dir + "/klucz.gra"}, "r\nq\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "\nSkarbiec\n\n  1. Wyjdź z kluczem\n\n[r] Restart  [q] Koniec\n"
            "\nSień\n\n  1. Do drzwi\n  2. Do piwnicy\n\n[r] Restart  [q] Koniec\n");
}

TEST(CliPlayFrom, AnUnreachableEventStartsAloneAndSaysSo) {
  const std::string dir = FreshDir();
  WriteGame(dir + "/klucz.gra", kKeyStory);
  const CliRun run = RunCli({"play", dir + "/klucz.gra", "--from", "5"}, "q\n");
  EXPECT_EQ(run.status, 0);
  // The warning goes to the error output, so the transcript holds nothing but the game, which
  // still runs and ends with status 0.
  EXPECT_EQ(run.err,
            "talevorn-cli: Zdarzenie 5: żaden ciąg opcji nie prowadzi tu od zdarzenia 1; gra zaczyna się w nim, "
            "jakby nic innego się nie wydarzyło\n");
  EXPECT_EQ(run.out, "\nZapomniane\n\n[r] Restart  [q] Koniec\n");
}

}  // namespace
}  // namespace talevorn::cli_test
