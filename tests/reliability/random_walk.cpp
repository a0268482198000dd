/*
 * Plays a user who acts at random in the editor, player and help windows, and checks after each
 * action that the program kept its rules. The constructor fills a folder with good and broken
 * files and needs the windows to be there already; Step then draws one of the actions the visible
 * windows offer, runs it, and judges the boxes, the windows and the player's screen. What was
 * saved is remembered per path, so a later opening can be compared with it. The boxes an action
 * has looked at are kept aside until Step's own check, and a flag marks the player's screen as not
 * to be judged until it is drawn afresh.
 */
#include "random_walk.h"

#include <gtest/gtest.h>

#include "bytes.h"
#include "editor/event_page_fields.h"
#include "engine/engine.h"
#include "files/game_file.h"
#include "files/project_file.h"
#include "model/story.h"
#include "player/option_stack.h"
#include "program_under_test.h"
#include "story_builder.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

namespace fs = std::filesystem;
using tk::testing::ShownBox;

// The log is printed with a failure, so it holds the latest actions and drops older ones.
constexpr std::size_t kRecentKept = 40;
// A field holding more than this many bytes is retyped instead of added to, so that a long walk
// does not grow its text without end.
constexpr int kLongestText = 200;

void PressEnter(const tk::Control& control) {
  tk_test::PressKey(control, Qt::Key_Return);
  Settle();
}

// Adds the closing period by comparing the last byte with '.': "Disk full" gets one, while a text
// ending in '.' or ')' stays as it is, which is why the expected refusal of 10001 events has none.
// The cast matters because letters above 0x7F would be negative where char is signed, and would
// then miss their period.
std::string Displayed(std::string message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

// What the file layer can say, as the error display shows it.
bool IsFileMessage(const std::string& text) {
  static const std::string kKnown[] = {"File not found", "Invalid filename", "Too many open files",
                                       "File access denied", "Read beyond end of file", "Disk full",
                                       "Invalid numeric input"};
  for (const std::string& known : kKnown) {
    if (text == Displayed(known)) return true;
  }
  // Accepts digits alone between the prefix and the final period. In "I/O error 27." the prefix is
  // 10 bytes long and the first character that is no digit stands at 12, the last index of 13
  // bytes. The size test demands at least one digit.
  const std::string ioError = "I/O error ";
  if (text.starts_with(ioError) && text.ends_with(".") && text.size() > ioError.size() + 1 &&
      text.find_first_not_of("0123456789", ioError.size()) == text.size() - 1) {
    return true;
  }
  // The readers' refusal of a count the tables cannot hold.
  return text.starts_with(tk::Ansi("Za dużo zdarzeń w pliku: "));
}

bool IsConversionMessage(const std::string& text) {
  // The tail begins with the quote that closes the refused text. Asking for one byte more than the
  // tail keeps that quote from also counting as the opening one, and still accepts an empty text
  // between two quotes.
  static const std::string kTail = "' is not a valid integer value.";
  static const std::string kEventRange = Displayed(tk::Ansi("Numer zdarzenia musi leżeć między 1 a 9999"));
  return (text.size() >= kTail.size() + 1 && text.front() == '\'' && text.ends_with(kTail)) || text == kEventRange;
}

// Besides describing boxes in failures, this is how expected and shown boxes are compared: kind,
// text, number and order count, and the remaining field of a box does not.
std::string Shown(const std::vector<ShownBox>& boxes) {
  std::string listing;
  for (const ShownBox& box : boxes) {
    listing += (box.kind == ShownBox::Kind::Error ? "[error: " : "[message: ") + tk::Utf8(box.text) + "] ";
  }
  return listing;
}

}  // namespace

RandomWalk::RandomWalk(std::uint64_t seed, const fs::path& folder) : rng_(seed), folder_(folder) {
  // A small game with state saving, as a game file and as a project, then
  // files that every reader must refuse in its own way.
  const OptionSpec back{"Wróć", 0, 0, 0, 0, 1};
  // Event 4 has no options, so it gives the walk a dead end, a case ChooseOption has to handle.
  LoadStory({.events = {{1, "Stoisz przed bramą zamku.", {{"Wejdź", 0, 0, 0, 0, 2}, {"Szukaj klucza", 0, 0, 0, 3, 3}}},
                        {2, "Sala. Skrzynia jest zamknięta.", {back, {"Otwórz skrzynię", 3, 0, 0, 0, 4}}},
                        {3, "Klucz.", {back}},
                        {4, "Koniec.", {}}}});
  // Both files are written from the one story in memory, so they differ in format but not in
  // content.
  for (const auto& [name, kind] : {std::pair{"las.gra", SavedKind::Game}, std::pair{"las.prj", SavedKind::Project}}) {
    const std::string path = (folder_ / name).string();
    if (kind == SavedKind::Game) {
      WriteGameFile(path, "Zamek", "Autor", true);
    } else {
      WriteProjectFile(path, "Zamek", "Autor", true);
    }
    // The expected content is taken from the story in memory, so it has to be recorded before
    // ClearStory below.
    saved_[path] = StoryAsSaved(kind, "Zamek", "Autor", true);
  }
  ClearStory();
  // The fourth line is a word where the reader needs a number; the refusals below expect that
  // failure for both file types.
  WriteBytes(folder_ / "broken.prj", "1\r\nTekst\r\nOpcja\r\ns\xb3owo\r\n");
  // The first line is the count of events, here one more than the 10000 that the expected message
  // allows.
  WriteBytes(folder_ / "too_many.prj", "10001\r\n");
  WriteBytes(folder_ / "other_game.sav", "inna\r\n1\r\n1\r\n");
  // The last line stands where a flag should be a number. It matters only to a game "las" with at
  // least two events; LoadState works out what to expect from the game being played.
  WriteBytes(folder_ / "las_bad_flags.sav", "las\r\n2\r\n1\r\nx\r\n");
  WriteBytes(folder_ / "las_far.sav", "las\r\n10001\r\n");
  // These strings are also the keys of saved_ and refusals_, so a path has to be built the same
  // way everywhere for the lookups to match.
  const auto in = [this](const char* name) { return (folder_ / name).string(); };
  // The key pairs a path with the file type chosen in the dialog, 1 for a project and 2 for a
  // game. A pair that is not listed, such as too_many.prj opened as a game, has no fixed answer
  // and falls under the general checks alone.
  refusals_[{in("broken.prj"), 1}] = "Invalid numeric input.";
  refusals_[{in("broken.prj"), 2}] = "Invalid numeric input.";
  refusals_[{in("too_many.prj"), 1}] = tk::Ansi("Za dużo zdarzeń w pliku: 10001 (najwyżej 10000)");
  refusals_[{in("nothing.prj"), 1}] = "File not found.";
  refusals_[{in("nothing.prj"), 2}] = "File not found.";
  // Saves go to the first ones; the broken and missing files stay as they are.
  for (const char* name : {"a.prj", "b.gra", "las.gra", "las.prj", "bez_rozszerzenia", "missing/x.prj"}) {
    storySaves_.push_back(in(name));
  }
  // Some of these do not exist until the walk saves them. Opening one too early may fail, so they
  // have no entry in refusals_, whose answers must hold for the whole walk.
  storyOpens_ = storySaves_;
  for (const char* name : {"broken.prj", "too_many.prj", "nothing.prj"}) storyOpens_.push_back(in(name));
  for (const char* name : {"c.sav", "d.sav", "missing/s.sav"}) stateSaves_.push_back(in(name));
  stateOpens_ = stateSaves_;
  for (const char* name : {"other_game.sav", "las_bad_flags.sav", "las_far.sav", "nothing.sav"}) {
    stateOpens_.push_back(in(name));
  }
  // Memory was just cleared behind the editor's back; the new-story button brings the editor to a
  // fresh start.
  Click(Form1->Button1);
  // Boxes left from before the walk are thrown away, or the first step would be blamed for them.
  TakeBoxes();
}

// Both ends are included, and low must not exceed high. The walk's draws all come from rng_, so a
// seed repeats its choices as long as the program and the folder behave the same.
int RandomWalk::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

bool RandomWalk::Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

// The list must not be empty, since the upper bound would then be -1. The result refers into the
// list; callers hold it through a whole action, which works because the path lists do not change
// after the constructor.
const std::string& RandomWalk::Pick(const std::vector<std::string>& among) {
  return among[static_cast<std::size_t>(Between(0, static_cast<int>(among.size()) - 1))];
}

std::string RandomWalk::RandomText(int maxLength) {
  // The lower bound of 1 means the text is not empty.
  std::string text(static_cast<std::size_t>(Between(1, maxLength)), ' ');
  // Bytes from 0x20 up leave out line breaks and tabs but include the upper half of the program's
  // one-byte encoding, so callers convert the text with tk::Utf8 before typing it.
  for (char& c : text) c = static_cast<char>(Between(0x20, 0xFF));
  return text;
}

// Mostly empty or the events a walk reaches, sometimes any number a field
// takes, sometimes what the conversion must refuse.
std::string RandomWalk::RandomNumberText() {
  static const std::vector<std::string> kOdd = {"12a", "-", "$", "x1", "+", "  ", " 5", "5 ", "$FFF", "0x", "-0", "+7"};
  // Out of 100 rolls, 45 give an empty text, 35 a number from 0 to 12, 10 a number from -999 to
  // 9999 and 10 an odd text.
  const int roll = Between(1, 100);
  if (roll <= 45) return "";
  if (roll <= 80) return std::to_string(Between(0, 12));
  if (roll <= 90) return std::to_string(Between(-999, 9999));
  return Pick(kOdd);
}

std::string RandomWalk::RandomEventText() {
  static const std::vector<std::string> kOdd = {"0", "-5", "abc", "", " 7", "7 ", "$A", "0x1F", "99999", "+3", "$FFF"};
  // Rolls up to 80 give an event from 1 to 12, the same small range the option fields mostly use,
  // so that options tend to lead to events that were visited. Rolls 81 to 83 reach further, and
  // the other 17 give an odd text.
  const int roll = Between(1, 100);
  if (roll <= 80) return std::to_string(Between(1, 12));
  if (roll <= 83) return std::to_string(Between(13, 9999));
  return Pick(kOdd);
}

tk::Edit& RandomWalk::RandomNumberField() {
  // Options count from 1 but the fields of a row from 0, hence the two different ranges.
  const OptionRow& row = RowOfOption(Between(1, kOptions));
  return Form1->*row.numbers[static_cast<std::size_t>(Between(0, kFields - 1))].member;
}

void RandomWalk::Log(const std::string& what) {
  recent_.push_back(what);
  // Dropping from the front after the push keeps recent_.back() as the running action, to which
  // the action adds its details.
  if (recent_.size() > kRecentKept) recent_.pop_front();
}

std::string RandomWalk::Recent() const {
  std::string listing;
  for (const std::string& line : recent_) listing += "  " + line + "\n";
  return listing;
}

// Builds the choice anew for each step, because the visible windows and buttons decide what a user
// could do. A weight is a share of the current total, and the Boxes value tells CheckBoxes which
// messages the action may bring up.
std::vector<RandomWalk::Action> RandomWalk::Offered() {
  TForm1& editor = *Form1;
  TForm2& player = *Form2;
  std::vector<Action> actions;
  if (editor.Visible()) {
    actions = {
        {"type a text", 20, Boxes::None, [this] { TypeText(); }},
        {"type a number", 20, Boxes::None, [this] { TypeNumber(); }},
        {"up arrow", 8, Boxes::Conversion, [] { tk_test::ClickUpArrow(Form1->UpDown1); }},
        {"down arrow", 8, Boxes::Conversion, [] { tk_test::ClickDownArrow(Form1->UpDown1); }},
        {"event number and Enter", 8, Boxes::Conversion, [this] { EnterEventNumber(); }},
        {"Enter elsewhere", 1, Boxes::None, [this] { PressEnterElsewhere(); }},
        {"check box", 2, Boxes::None, [&editor] { Click(editor.CheckBox1); }},
        {"Nowy", 1, Boxes::None, [&editor] { Click(editor.Button1); }},
        {"Zapisz", 4, Boxes::File, [this] { SaveStory(); }},
        {"Otworz", 4, Boxes::File, [this] { OpenStory(); }},
        {"Pomoc", 1, Boxes::None, [&editor] { Click(editor.Button4); }},
    };
  } else {
    actions = {{"option", 20, Boxes::None, [this] { ChooseOption(); }}};
    // The player has two sets of commands, with and without state saving. The visible set is used
    // here; whether it is the right one is judged in CheckPlayer.
    const bool stateSaving = player.Button9.Visible();
    tk::Button& restart = stateSaving ? player.Button9 : player.Button14;
    tk::Button& koniec = stateSaving ? player.Button12 : player.Button13;
    // Capturing restart by reference reaches the button itself, which belongs to the window, so
    // the action still works after this method has returned.
    actions.push_back({"Restart", 2, Boxes::None, [this, &restart] {
                         Click(restart);
                         playerScreenStale_ = false;
                       }});
    actions.push_back({"Koniec", 2, Boxes::None, [&koniec] { Click(koniec); }});
    actions.push_back({"close box", 1, Boxes::None, [&player] {
                         tk::testing::Window(player)->close();
                         Settle();
                       }});
    if (stateSaving) {
      actions.push_back({"Zapisz state", 3, Boxes::File, [this] { SaveState(); }});
      // Loading a state has its own Boxes value because it alone may answer with a plain message
      // instead of an error.
      actions.push_back({"Otworz state", 3, Boxes::State, [this] { LoadState(); }});
    }
  }
  if (Form3->Visible()) {
    actions.push_back({"to help and back", 1, Boxes::None, [this] { GoToHelpAndBack(); }});
    actions.push_back({"Zamknij", 1, Boxes::None, [] { Click(Form3->Button1); }});
  }
  return actions;
}

void RandomWalk::Step() {
  const std::vector<Action> actions = Offered();
  int total = 0;
  for (const Action& action : actions) total += action.weight;
  // The roll is reduced by one weight after another until it reaches zero or less. With the
  // editor's total of 77, a roll of 45 becomes 25, then 5, then -3, which picks "up arrow"; rolls
  // 41 to 48 do the same.
  int roll = Between(1, total);
  const Action* chosen = &actions.front();
  for (const Action& action : actions) {
    if ((roll -= action.weight) <= 0) {
      chosen = &action;
      break;
    }
  }
  // Names in parentheses in the same table count checks made, not actions, and so show whether a
  // walk really reached them.
  ++counts_[chosen->name];
  Log(chosen->name);
  chosen->run();
  // An answer the action did not use (a save stopped by a bad number) must
  // not answer a later dialog.
  tk::testing::ClearDialogAnswers();
  // This has to follow the action directly: it empties the boxes collected for it, so that the
  // next action starts with none.
  CheckBoxes(chosen->allowed);
  CheckWindows();
  CheckPlayer();
}

void RandomWalk::TypeText() {
  TForm1& editor = *Form1;
  tk::Control* const fields[] = {&editor.Memo1, &editor.Edit1,  &editor.Edit2,  &editor.Edit3,  &editor.Edit4,
                                 &editor.Edit5, &editor.Edit32, &editor.Edit33, &editor.Edit34, &editor.Edit50,
                                 &editor.Edit31};
  tk::Control& field = *fields[Between(0, static_cast<int>(std::size(fields)) - 1)];
  const std::string text = RandomText(12);
  // The details are logged before the typing, so a failure during it already names the field and
  // the text.
  recent_.back() += " into " + tk::testing::Widget(field)->objectName().toStdString() + ": " + tk::Utf8(text);
  // The cast holds because Memo1 is the one entry of the list that is not an Edit; a new field of
  // another type would need its own case.
  const std::string current = &field == &editor.Memo1 ? editor.Memo1.Text() : static_cast<tk::Edit&>(field).Text();
  if (current.size() > kLongestText || Chance(0.5)) {
    tk_test::Retype(field, tk::Utf8(text));
  } else {
    tk_test::Type(field, tk::Utf8(text));
  }
  Settle();
}

// A bad number is allowed to stay in the field without a box. It comes to light later, when an
// arrow, Enter in the event field or a save converts the fields, and those actions allow a
// conversion error.
void RandomWalk::TypeNumber() {
  tk::Edit& field = RandomNumberField();
  const std::string text = RandomNumberText();
  recent_.back() += " into " + tk::testing::Widget(field)->objectName().toStdString() + ": '" + text + "'";
  tk_test::Retype(field, tk::Utf8(text));
  Settle();
}

void RandomWalk::EnterEventNumber() {
  const std::string text = RandomEventText();
  recent_.back() += ": '" + text + "'";
  tk_test::Retype(Form1->Edit51, tk::Utf8(text));
  PressEnter(Form1->Edit51);
}

// Enter in these fields must not convert anything: the action is offered with no boxes allowed,
// even while a number field holds a bad text.
void RandomWalk::PressEnterElsewhere() {
  TForm1& editor = *Form1;
  tk::Control* const fields[] = {&editor.Memo1, &editor.Edit1, &editor.Edit10, &editor.Edit50, &editor.Edit31};
  PressEnter(*fields[Between(0, static_cast<int>(std::size(fields)) - 1)]);
}

void RandomWalk::SaveStory() {
  TForm1& editor = *Form1;
  const std::string& path = Pick(storySaves_);
  // The type is drawn without regard to the extension, so las.gra may come to hold a project. The
  // record in saved_ therefore goes by the type, not by the name.
  const int type = Between(1, 2);
  const bool cancelled = Chance(0.1);
  recent_.back() += " " + fs::path(path).filename().string() + " type " + std::to_string(type) +
                    (cancelled ? " cancelled" : "");
  const bool existed = fs::exists(path);
  // Read before the click, since this is what the file must still hold if the save is cancelled or
  // fails.
  const std::string before = existed ? ReadBytes(path) : std::string();
  if (cancelled) {
    tk::testing::CancelNextDialog();
  } else {
    tk::testing::AnswerNextDialog(path, type);
  }
  Click(editor.Button3);
  // Saving changes nothing in memory, so what it wrote is what memory holds now.
  CheckSaved(path,
             StoryAsSaved(type == 1 ? SavedKind::Project : SavedKind::Game, editor.Edit50.Text(), editor.Edit31.Text(),
                          editor.CheckBox1.Checked()),
             cancelled, before, existed);
}

// Judges story and state saves alike. Without a cancel or a box the save must have written exactly
// the expected bytes; otherwise an old file must be unchanged and a new one absent.
void RandomWalk::CheckSaved(const std::string& path, SavedFile expected, bool cancelled, const std::string& before,
                            bool existed) {
  const std::vector<ShownBox>& boxes = BoxesShown();
  if (!cancelled && boxes.empty()) {
    EXPECT_EQ(ReadBytes(path), expected.bytes) << "a saved file does not hold what was saved: " << path;
    ++counts_["(files saved and compared)"];
    // Replaces any earlier record of the path. After a failed save the old record stays, because
    // the old file does too.
    saved_[path] = std::move(expected);
  } else if (existed) {
    EXPECT_EQ(ReadBytes(path), before) << "a save that did not happen changed " << path;
  } else {
    EXPECT_FALSE(fs::exists(path)) << "a save that did not happen left " << path;
  }
  // The folder "missing" is not created, so the file layer must refuse the name. A bad number can
  // stop the save before that, hence the test that the box is a file message at all.
  if (path.find("/missing/") != std::string::npos && !cancelled && !boxes.empty() &&
      IsFileMessage(boxes.back().text)) {
    EXPECT_EQ(boxes.back().text, "Invalid filename.");
  }
  CheckNoLeftovers();
}

void RandomWalk::CheckNoLeftovers() {
  for (const auto& entry : fs::directory_iterator(folder_)) {
    // The walk gives no file a name starting with a dot, so such a file was left by a save.
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "left behind: " << entry.path();
  }
}

void RandomWalk::OpenStory() {
  TForm1& editor = *Form1;
  const std::string& path = Pick(storyOpens_);
  // Mostly the type a file was saved as, so that games get played; else either.
  const auto known = saved_.find(path);
  // A saved file is opened as its own type with a chance of 0.75 + 0.25 * 0.5 = 0.875; the rest
  // tries the wrong reader on it.
  const int type = known != saved_.end() && Chance(0.75) ? (known->second.kind == SavedKind::Project ? 1 : 2)
                                                        : Between(1, 2);
  const bool cancelled = Chance(0.1);
  recent_.back() += " " + fs::path(path).filename().string() + " type " + std::to_string(type) +
                    (cancelled ? " cancelled" : "");
  if (cancelled) {
    tk::testing::CancelNextDialog();
  } else {
    tk::testing::AnswerNextDialog(path, type);
  }
  Click(editor.Button2);
  const std::vector<ShownBox>& boxes = BoxesShown();
  const auto saved = known;
  const bool savedAsThisType =
      saved != saved_.end() && saved->second.kind == (type == 1 ? SavedKind::Project : SavedKind::Game);
  const auto refusal = refusals_.find({path, type});
  if (!cancelled && refusal != refusals_.end()) {
    // The whole list is compared, so a second box or a different text fails as well.
    EXPECT_EQ(Shown(boxes), Shown({{ShownBox::Kind::Error, {}, refusal->second}})) << "a broken project was not refused";
    ++counts_["(broken files refused)"];
  }
  // A box means the opening failed, and then the editor must still be in front. A file that was
  // saved as the chosen type has no excuse to fail.
  if (cancelled || !boxes.empty()) {
    EXPECT_TRUE(editor.Visible() && !Form2->Visible()) << "a failed or cancelled opening left the editor";
    EXPECT_FALSE(!cancelled && savedAsThisType) << "a file saved as this type did not open: " << Shown(boxes);
    if (!cancelled && !fs::exists(fs::path(path).parent_path())) {
      // There is a last box to look at: without a cancel, this branch is entered only when boxes
      // were shown.
      EXPECT_EQ(boxes.back().text, "Invalid filename.");
    }
    return;
  }
  EXPECT_TRUE(fs::exists(path)) << "a file that is not there opened: " << path;
  if (type == 1) {
    // An opened project starts at its first event, and the number field, the arrows and
    // CurrentEvent must agree on that.
    EXPECT_EQ(CurrentEvent, 1);
    EXPECT_EQ(editor.Edit51.Text(), "1");
    EXPECT_EQ(editor.UpDown1.Position(), 1);
    EXPECT_EQ(editor.Edit50.Text(), GameTitle);
    EXPECT_EQ(editor.Edit31.Text(), GameAuthor);
  } else {
    EXPECT_TRUE(Form2->Visible() && !editor.Visible()) << "an opened game is not played";
    // Play begins with a freshly drawn screen, so CheckPlayer may judge it in this same step.
    playerScreenStale_ = false;
  }
  if (savedAsThisType) {
    const std::string difference = DifferenceAfterOpening(saved->second, path);
    EXPECT_TRUE(difference.empty()) << "opening " << path << " did not give back what was saved: " << difference;
    ++counts_["(saved stories opened and compared)"];
  }
}

void RandomWalk::ChooseOption() {
  TForm2& player = *Form2;
  tk::Button* const options[] = {&player.Button1, &player.Button2, &player.Button3, &player.Button4,
                                 &player.Button5, &player.Button6, &player.Button7, &player.Button8};
  std::vector<int> offered;
  for (int k = 1; k <= kOptions; ++k) {
    // Goes by what is on the screen, as a user would; CheckPlayer compares that with the engine's
    // answer.
    if (options[k - 1]->Visible()) offered.push_back(k);
  }
  if (offered.empty()) {
    recent_.back() += ": none offered";
    ++counts_["(dead ends)"];
    return;
  }
  const int k = offered[static_cast<std::size_t>(Between(0, static_cast<int>(offered.size()) - 1))];
  // Asked before the click, because the click may change CurrentEvent. An option with target 0
  // leads nowhere, so a stale screen stays stale after it.
  const bool moves = engine::Target(CurrentEvent, k) != 0;
  recent_.back() += " " + std::to_string(k) + " of event " + std::to_string(CurrentEvent);
  Click(*options[k - 1]);
  if (moves) playerScreenStale_ = false;
}

void RandomWalk::SaveState() {
  const std::string& path = Pick(stateSaves_);
  const bool cancelled = Chance(0.1);
  recent_.back() += " " + fs::path(path).filename().string() + (cancelled ? " cancelled" : "");
  const bool existed = fs::exists(path);
  const std::string before = existed ? ReadBytes(path) : std::string();
  if (cancelled) {
    tk::testing::CancelNextDialog();
  } else {
    tk::testing::AnswerNextDialog(path, 1);
  }
  Click(Form2->Button11);
  // The expected state is computed after the click, which relies on saving to leave the game in
  // memory unchanged.
  CheckSaved(path, StateAsSaved(), cancelled, before, existed);
}

void RandomWalk::LoadState() {
  const std::string& path = Pick(stateOpens_);
  const bool cancelled = Chance(0.1);
  recent_.back() += " " + fs::path(path).filename().string() + (cancelled ? " cancelled" : "");
  // Kept to show that a state refused with a message left the player at the same event.
  const std::int32_t shown = CurrentEvent;
  if (cancelled) {
    tk::testing::CancelNextDialog();
  } else {
    tk::testing::AnswerNextDialog(path, 1);
  }
  Click(Form2->Button10);
  const std::vector<ShownBox>& boxes = BoxesShown();
  if (cancelled) return;
  // The walk's own broken states.
  const std::string name = fs::path(path).filename().string();
  if (name == "other_game.sav" || name == "las_far.sav" || name == "las_bad_flags.sav" || name == "nothing.sav") {
    std::vector<ShownBox> expected = {{ShownBox::Kind::Message, {}, tk::Ansi("Błąd w pliku")}};
    if (name == "nothing.sav") expected = {{ShownBox::Kind::Error, {}, "File not found."}};
    // Its second flag is no number; a game "las" of one event does not read that far.
    if (name == "las_bad_flags.sav" && GameId == "las") {
      // With one event in the game the bad flag is not reached and no box is expected; with two or
      // more, reading it must fail.
      expected.clear();
      if (EventCount >= 2) expected = {{ShownBox::Kind::Error, {}, "Invalid numeric input."}};
    }
    EXPECT_EQ(Shown(boxes), Shown(expected)) << "a saved state that does not fit was not refused: " << name;
    ++counts_["(broken files refused)"];
  }
  if (boxes.empty()) {
    playerScreenStale_ = false;
    const auto saved = saved_.find(path);
    if (saved != saved_.end() && saved->second.kind == SavedKind::State) {
      const std::string difference = DifferenceAfterOpening(saved->second, path);
      EXPECT_TRUE(difference.empty()) << "loading " << path << " did not give back what was saved: " << difference;
      ++counts_["(saved states loaded and compared)"];
    }
  } else if (boxes.back().kind == ShownBox::Kind::Message) {
    EXPECT_EQ(CurrentEvent, shown) << "a refused state changed the event";
  } else {
    // An error can come after part of the file was read, so the options on the screen may no
    // longer match the game in memory.
    playerScreenStale_ = true;
  }
}

void RandomWalk::GoToHelpAndBack() {
  Click(Form3->Memo1);
  // The cast gives both branches one type; which window it was is then told by its address.
  tk::Form& back = Form1->Visible() ? static_cast<tk::Form&>(*Form1) : *Form2;
  Click(&back == Form1 ? Form1->Memo1 : Form2->Memo1);
  // The player may start play afresh on coming back; its screen is judged again after the next dalej.
  if (&back == Form2) playerScreenStale_ = true;
}

// Taking the boxes removes them from the toolkit, so they are gathered in boxes_ for CheckBoxes to
// judge later. The reference is good until the end of the action, when CheckBoxes empties the
// list.
const std::vector<ShownBox>& RandomWalk::BoxesShown() {
  for (ShownBox& box : TakeBoxes()) boxes_.push_back(std::move(box));
  return boxes_;
}

void RandomWalk::CheckBoxes(Boxes allowed) {
  std::vector<ShownBox> all = std::move(boxes_);
  boxes_.clear();
  // Adds the boxes of actions that did not look at them themselves.
  for (ShownBox& box : TakeBoxes()) all.push_back(std::move(box));
  // A handler ends at its first failure, so one action shows one box at most.
  EXPECT_LE(all.size(), 1u) << Shown(all);
  if (!all.empty()) ++counts_["(boxes)"];
  for (const ShownBox& box : all) {
    if (box.kind == ShownBox::Kind::Message) {
      EXPECT_TRUE(allowed == Boxes::State && box.text == tk::Ansi("Błąd w pliku")) << "message " << tk::Utf8(box.text);
      continue;
    }
    const bool conversion = IsConversionMessage(box.text);
    const bool file = IsFileMessage(box.text);
    EXPECT_TRUE(conversion || file) << "an error the program cannot show: " << tk::Utf8(box.text);
    if (conversion) {
      // File actions pass too: a story save converts the fields first, and a file may itself hold
      // a bad number.
      EXPECT_NE(allowed, Boxes::None) << "a number refused by an action that converts none: " << tk::Utf8(box.text);
    }
    if (file) {
      EXPECT_TRUE(allowed == Boxes::File || allowed == Boxes::State)
          << "a file failure of an action that touches no file: " << tk::Utf8(box.text);
    }
  }
}

void RandomWalk::CheckWindows() {
  // The two values must differ, so both windows showing fails just as neither showing does.
  EXPECT_NE(Form1->Visible(), Form2->Visible()) << "the editor and the player must take turns";
  EXPECT_LE(EventCount, kEventsStored);
  if (Form1->Visible()) {
    EXPECT_TRUE(CurrentEvent >= 1 && CurrentEvent <= kEditorEvents) << "CurrentEvent " << CurrentEvent;
    EXPECT_TRUE(Form1->UpDown1.Position() >= 1 && Form1->UpDown1.Position() <= kEditorEvents);
  }
}

void RandomWalk::CheckPlayer() {
  TForm2& player = *Form2;
  if (!player.Visible()) return;
  // Ends this method on failure, because the checks below look up options by CurrentEvent.
  ASSERT_TRUE(IsStoredEvent(CurrentEvent)) << "the player shows event " << CurrentEvent;
  const bool stateSaving = engine::StateSavingShown(StateSavingFlag);
  for (tk::Button* button : {&player.Button9, &player.Button10, &player.Button11, &player.Button12}) {
    // Checked even on a stale screen, since these buttons depend on the flag and not on the event
    // shown.
    EXPECT_EQ(button->Visible(), stateSaving) << "the state-saving commands do not follow the flag";
  }
  for (tk::Button* button : {&player.Button13, &player.Button14}) {
    EXPECT_EQ(button->Visible(), !stateSaving) << "the plain commands do not follow the flag";
  }
  // The checks below ask the engine about the game as it is now, which a screen drawn earlier need
  // not match.
  if (playerScreenStale_) return;
  ++counts_["(player screens judged)"];
  tk::Button* const options[] = {&player.Button1, &player.Button2, &player.Button3, &player.Button4,
                                 &player.Button5, &player.Button6, &player.Button7, &player.Button8};
  int top = player::kFirstOptionTop;
  for (int k = 1; k <= kOptions; ++k) {
    const bool offered = engine::IsOffered(CurrentEvent, k, VisitedTable());
    EXPECT_EQ(options[k - 1]->Visible(), offered) << "option " << k << " of event " << CurrentEvent;
    if (offered) {
      EXPECT_EQ(options[k - 1]->Top(), top) << "option " << k << " of event " << CurrentEvent;
      // The place moves down for offered options alone, so hidden ones leave no gap: with options
      // 1 and 3 offered, option 3 stands one step below option 1.
      top += player::kOptionStep;
    }
  }
}

}  // namespace talevorn::testing
