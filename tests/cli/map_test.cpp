/*
 * Runs the map command on the sample story and on small written ones, and checks the DOT digraph
 * it prints by content, not by exact text. A test prepares a project file, has RunCli run the
 * command, stops if the exit status is wrong, and hands the output to DotReader, which turns it
 * into a Graph of nodes, edges and graph attributes. Expected values are literals or, for the
 * sample, counts taken from the story tables, which are global state that has to be filled before
 * it is counted or written out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "cli_run.h"
#include "files/project_file.h"
#include "model/story.h"
#include "row_name.h"
#include "story_builder.h"

namespace talevorn::cli_test {
namespace {

// The statements of a DOT digraph as the map writes them, read back with the
// language's own quoting rules.
struct Statement {
  std::vector<std::string> ids;  // one for a node, two for an edge
  std::map<std::string, std::string> attributes;
};

struct Graph {
  std::map<std::string, std::string> attributes;  // of the graph itself
  std::vector<Statement> nodes, edges;
  // The pointer leads into nodes, so it lasts no longer than the Graph; null means that no
  // statement declares the id. ids[0] exists because Read starts a statement with its first token.
  const Statement* Node(const std::string& id) const {
    for (const Statement& node : nodes) {
      if (node.ids[0] == id) return &node;
    }
    return nullptr;
  }
};

// Reads one digraph from front to back. pos_ never goes back, so a reader serves for a single
// Read. Mismatches are recorded with EXPECT, since the fatal ASSERT macros work only in functions
// returning void.
class DotReader {
 public:
  // Keeps a reference, so the text has to outlive the reader; the Graph holds copies and does not
  // depend on either.
  explicit DotReader(const std::string& text) : text_(text) {}

  Graph Read() {
    Expect("digraph");
    Token();  // the graph's name
    Expect("{");
    Graph graph;
    for (std::string token = Token(); token != "}"; token = Token()) {
      // The first token is a node's id or, when an arrow follows, the source of an edge: 1 -> 2
      // [style=dashed]; gives the ids 1 and 2 and one attribute.
      Statement statement{{token}, {}};
      std::string next = Token();
      if (next == "->") {
        statement.ids.push_back(Token());
        next = Token();
      }
      if (next == "[") {
        for (std::string name = Token(); name != "]"; name = Token()) {
          if (name == ",") continue;
          Expect("=");
          statement.attributes[name] = Token();
        }
        next = Token();
      }
      EXPECT_EQ(next, ";");
      // Defaults given for node or edge are dropped, not merged into the statements, so counting
      // an attribute later tells whether the statement itself carries it.
      if (token == "graph") graph.attributes = statement.attributes;
      if (token == "graph" || token == "node" || token == "edge") continue;
      (statement.ids.size() == 2 ? graph.edges : graph.nodes).push_back(statement);
    }
    EXPECT_EQ(Token(), "") << "text after the graph";
    return graph;
  }

 private:
  void Expect(const std::string& wanted) { EXPECT_EQ(Token(), wanted); }

  // A quoted string comes back unquoted, with \" and \\ undone and \n as a line break.
  std::string Token() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (pos_ >= text_.size()) return "";
    const char c = text_[pos_];
    if (c == '"') {
      std::string value;
      for (++pos_; pos_ < text_.size() && text_[pos_] != '"'; ++pos_) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. Two backslashes before an n give one backslash and the letter n, not a line
        // break, because the pair is used up first.
        if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
          const char escaped = text_[++pos_];
          value += escaped == 'n' ? '\n' : escaped;
        } else {
          value += text_[pos_];
        }
      }
      EXPECT_LT(pos_, text_.size()) << "unterminated string";
      ++pos_;
      return value;
    }
    // Tested before names, because the hyphen belongs neither to the punctuation nor to the
    // characters of a name.
    if (text_.compare(pos_, 2, "->") == 0) {
      pos_ += 2;
      return "->";
    }
    if (std::string("{}[];,=").find(c) != std::string::npos) return std::string(1, text_[pos_++]);
    // A name, or a numeral such as 0.2.
    const std::size_t start = pos_;
    // The cast matters for bytes above 127: a negative char passed to isalnum is undefined
    // behaviour.
    while (pos_ < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' || text_[pos_] == '.')) {
      ++pos_;
    }
    EXPECT_GT(pos_, start) << "unexpected character " << c;
    // Steps over a character that fits no token and returns it, so that the loops in Read still
    // move forward after the failure is recorded.
    if (pos_ == start) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

// The map breaks long labels into lines; with each break turned back into a space, a test can
// compare the words without fixing where the breaks fall.
std::string Unwrapped(std::string label) {
  for (char& c : label) {
    if (c == '\n') c = ' ';
  }
  return label;
}

TEST(CliMap, SampleStoryHasANodePerEventAndAnEdgePerOption) {
  const CliRun run = RunCli({"map", "--project", EXAMPLES_DIR "/las.prj"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Graph graph = DotReader(run.out).Read();
  // The tables are shared by the tests of this process, so what an earlier one left is cleared
  // before the sample is counted.
  ClearStory();
  ReadProjectFile(EXAMPLES_DIR "/las.prj");
  std::size_t options = 0, conditional = 0;
  for (std::int32_t e = 1; e <= EventCount; ++e) {
    for (int k = 1; k <= kOptions; ++k) {
      // Counts by caption alone. The comparison with the edges therefore holds only while each
      // captioned option of the sample also has a target, as one without a target draws no edge.
      if (EventTexts(e, k).empty()) continue;
      ++options;
      if (EventNumbers(e, k, TrueEvent1) != 0 || EventNumbers(e, k, FalseEvent) != 0) ++conditional;
    }
  }
  EXPECT_EQ(graph.nodes.size(), 21u);
  EXPECT_EQ(graph.edges.size(), options);
  std::size_t dashed = 0;
  // count on a map is 0 or 1, so the sum is the number of edges that carry a style.
  for (const Statement& edge : graph.edges) dashed += edge.attributes.count("style");
  EXPECT_EQ(dashed, conditional);
  ASSERT_NE(graph.Node("7"), nullptr);
  EXPECT_EQ(Unwrapped(graph.Node("7")->attributes.at("label")),
            "7 W dole strumienia woda jest szeroka i płytka. Przechodzisz…");
}

TEST(CliMap, LabelsSurviveQuotesAndBackslashes) {
  const std::string dir = FreshDir();
  // Event 1 has one option of each kind: a plain one with characters to escape, a conditional one,
  // one without a caption and one without a target. The first two draw edges, which with the one
  // of event 3 makes three.
  WriteProject(dir + "/story.prj", {.events = {{1,
                                                "Rzekł \"tak\" \\ i poszedł",
                                                {{"C:\\drzwi \"A\"", 0, 0, 0, 0, 2},
                                                 {"Warunek", 0, 0, 0, 1, 3},
                                                 {"", 0, 0, 0, 0, 1},
                                                 {"Donikąd", 0, 0, 0, 0, 0}}},
                                               {3, "", {{"Wróć", 0, 0, 0, 0, 1}}}},
                                    .title = "Tytuł \"X\""});
  const CliRun run = RunCli({"map", "--project", dir + "/story.prj"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Graph graph = DotReader(run.out).Read();

  EXPECT_EQ(graph.attributes.at("label"), "Tytuł \"X\"");
  // Events 1 and 3 have content; event 2, an option's empty target, is dotted.
  ASSERT_EQ(graph.nodes.size(), 3u);
  EXPECT_EQ(Unwrapped(graph.Node("1")->attributes.at("label")), "1 Rzekł \"tak\" \\ i poszedł");
  EXPECT_EQ(graph.Node("2")->attributes.at("style"), "dotted");
  // Without a text the label is the bare number, with no space after it.
  EXPECT_EQ(graph.Node("3")->attributes.at("label"), "3");
  // Options without caption or without a target in the tables draw no edge.
  ASSERT_EQ(graph.edges.size(), 3u);
  // Edges are expected in the order of events and, within an event, of its options, so index 0 is
  // the plain option and index 1 the conditional one.
  const std::vector<std::vector<std::string>> ends{{"1", "2"}, {"1", "3"}, {"3", "1"}};
  for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_EQ(graph.edges[i].ids, ends[i]);
  EXPECT_EQ(graph.edges[0].attributes.at("label"), "C:\\drzwi \"A\"");
  EXPECT_EQ(graph.edges[0].attributes.count("style"), 0u);
  EXPECT_EQ(graph.edges[1].attributes.at("style"), "dashed");
}

// A file may hold an event of only negative numbers beyond the last used
// one; "Zapisz" would drop it, so it is no node.
TEST(CliMap, AnEventThatZapiszDropsHasNoNode) {
  const std::string path = FreshDir() + "/story.prj";
  LoadStory({.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}}}, {2, "Koniec", {}}}});
  // Set in the tables directly, after LoadStory, to give event 3 a negative number and nothing
  // else. EventCount has to be raised as well for the file to reach event 3.
  EventNumbers(3, 1, FalseEvent) = -2;
  EventCount = 3;
  WriteProjectFile(path, "", "", false);
  const CliRun run = RunCli({"map", "--project", path});
  ASSERT_EQ(run.status, 0) << run.err;
  const Graph graph = DotReader(run.out).Read();
  EXPECT_EQ(graph.nodes.size(), 2u);
  EXPECT_EQ(graph.Node("3"), nullptr);
  const CliRun check = RunCli({"check", "--project", path});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out,
            "Zdarzenie 3: ma tylko liczby ujemne, a leży za ostatnim użytym zdarzeniem 2, więc „Zapisz” go nie "
            "zapisze\n");
}

struct RankCase {
  const char* name;
  std::vector<std::string> ends;
  bool constrains;  // whether the edge takes part in ranking the nodes
  // GoogleTest finds this by its name and prints the case's name in a failure.
  friend void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }
};

class CliMapRanks : public ::testing::TestWithParam<RankCase> {};

// Event 1 leads to 2 and 3, 2 to 3, 3 back to 1; nothing leads to event 4,
// which leads to 1. Only an option one step further from event 1 ranks.
TEST_P(CliMapRanks, FollowTheDistanceFromEventOne) {
  const std::string dir = FreshDir();
  WriteProject(dir + "/story.prj",
               {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}, {"Skrót", 0, 0, 0, 0, 3}}},
                           {2, "Dwa", {{"Dalej", 0, 0, 0, 0, 3}}},
                           {3, "Trzy", {{"Wróć", 0, 0, 0, 0, 1}}},
                           {4, "Cztery", {{"Start", 0, 0, 0, 0, 1}}}}});
  const CliRun run = RunCli({"map", "--project", dir + "/story.prj"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Graph graph = DotReader(run.out).Read();
  const RankCase& c = GetParam();
  // Looks the edge up by both ends, so the case does not depend on the order of the output.
  const auto edge = std::find_if(graph.edges.begin(), graph.edges.end(),
                                 [&](const Statement& e) { return e.ids == c.ends; });
  ASSERT_NE(edge, graph.edges.end());
  // DOT takes constraint as true when it is absent, so a ranking edge is recognised by the missing
  // attribute.
  EXPECT_EQ(edge->attributes.count("constraint") == 0, c.constrains);
  if (!c.constrains) {
    EXPECT_EQ(edge->attributes.at("constraint"), "false");
  }
  EXPECT_EQ(graph.attributes.count("splines"), 0u) << "a small map keeps its curves";
}

// Events 2 and 3 both lie one step from event 1. So 1 to 2 and 1 to 3 go from distance 0 to 1 and
// rank, 2 to 3 stays at 1, and 3 to 1 falls from 1 to 0. Event 4 has no distance, and its edge is
// left to rank.
INSTANTIATE_TEST_SUITE_P(Edges, CliMapRanks,
                         ::testing::Values(RankCase{"OneStepFurther", {"1", "2"}, true},
                                           RankCase{"AShortCut", {"1", "3"}, true},
                                           RankCase{"WithinOneRow", {"2", "3"}, false},
                                           RankCase{"BackToTheStart", {"3", "1"}, false},
                                           RankCase{"FromAnEventNothingReaches", {"4", "1"}, true}),
                         testing::RowName());

TEST(CliMap, NoLabelsDrawsTheSameEdgesWithoutCaptions) {
  const std::string dir = FreshDir();
  // Both options lead to event 2, so the two edges have equal ends and must not be merged; only
  // their order tells the conditional one apart.
  WriteProject(dir + "/story.prj",
               {.events = {{1, "Start", {{"Dalej", 0, 0, 0, 0, 2}, {"Warunek", 0, 0, 0, 3, 2}}}, {2, "Dwa", {}}}});
  const CliRun labelled = RunCli({"map", "--project", dir + "/story.prj"});
  const CliRun bare = RunCli({"map", "--no-labels", "--project", dir + "/story.prj"});
  ASSERT_EQ(bare.status, 0) << bare.err;
  const Graph withLabels = DotReader(labelled.out).Read();
  const Graph without = DotReader(bare.out).Read();
  ASSERT_EQ(without.edges.size(), 2u);
  ASSERT_EQ(withLabels.edges.size(), 2u);
  for (std::size_t i = 0; i < without.edges.size(); ++i) {
    EXPECT_EQ(without.edges[i].ids, withLabels.edges[i].ids);
    EXPECT_EQ(without.edges[i].attributes.count("label"), 0u);
    EXPECT_EQ(withLabels.edges[i].attributes.count("label"), 1u);
  }
  EXPECT_EQ(without.edges[1].attributes.at("style"), "dashed");
  EXPECT_EQ(Unwrapped(without.Node("1")->attributes.at("label")), "1 Start") << "nodes keep their texts";
  const CliRun after = RunCli({"map", "--project", dir + "/story.prj", "--no-labels"});
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.out, bare.out) << "options may stand after the file";
}

TEST(CliMap, AMapOfThousandsOfEdgesDrawsThemStraight) {
  const std::string dir = FreshDir();
  StorySpec story;
  // Three options in each of 400 events make 1200 edges. The last events point past the end, event
  // 400 to 401 and 402, and those edges count too.
  for (std::int32_t e = 1; e <= 400; ++e) {
    story.events.push_back({e, "Zdarzenie", {{"A", 0, 0, 0, 0, e + 1}, {"B", 0, 0, 0, 0, e + 2}, {"C", 0, 0, 0, 0, 1}}});
  }
  WriteProject(dir + "/story.prj", story);
  const CliRun run = RunCli({"map", "--project", dir + "/story.prj"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Graph graph = DotReader(run.out).Read();
  EXPECT_EQ(graph.edges.size(), 1200u);
  // Together with the small story of the ranking test, whose five edges set no splines, this fixes
  // the two sides of the switch but not the number at which it happens.
  EXPECT_EQ(graph.attributes.at("splines"), "line");
}

TEST(CliMap, UnreadableProjectEndsWithTheEditorsMessage) {
  // A game file given as a project fails while it is read, and nothing of a graph may reach the
  // output before that.
  const CliRun run = RunCli({"map", "--project", EXAMPLES_DIR "/las.gra"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "talevorn-cli: " EXAMPLES_DIR "/las.gra: Invalid numeric input.\n");
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace talevorn::cli_test
