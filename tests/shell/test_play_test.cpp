// F5 and Shift+F5 in the editor, as the shell wires them: the story being
// edited is played without a file, "Test historii" beside the player says
// why options are missing at every move, and the editor gets back its story
// and page; a state saved in a test play loads into the published game.

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <Qt>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "player/player_window.h"
#include "testplay/test_play_window.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

using TestPlayTest = EditorTest;

// Typed as an author would, with "Las" as title, "Ja" as author and state
// saving on; the page is left at event 2 with an edit not committed.
//   1 "Brama": "Do lasu" -> 2; "Do wieży" needs 3 -> 4; "Zawróć" excluded by 1 -> 2; a captionless one -> 2
//   2 "Las": "Ścieżka" -> 3; "Ściana" leads nowhere
//   3 "Polana": "Z powrotem" -> 1
//   4 "Wieża", an ending; 5 "Jaskinia", which nothing leads to
void TypeStory() {
  TForm1& e = EditorTest::editor();
  Type(e.Memo1, "Brama");
  Type(e.Edit1, "Do lasu");
  Type(e.Edit10, "2");
  Type(e.Edit2, "Do wieży");
  Type(e.Edit11, "3");
  Type(e.Edit15, "4");
  Type(e.Edit3, "Zawróć");
  Type(e.Edit19, "1");
  Type(e.Edit20, "2");
  Type(e.Edit25, "2");
  EditorTest::GoTo(2);
  Type(e.Memo1, "Las");
  Type(e.Edit1, "Ścieżka");
  Type(e.Edit10, "3");
  Type(e.Edit2, "Ściana");
  EditorTest::GoTo(3);
  Type(e.Memo1, "Polana");
  Type(e.Edit1, "Z powrotem");
  Type(e.Edit10, "1");
  EditorTest::GoTo(4);
  Type(e.Memo1, "Wieża");
  EditorTest::GoTo(5);
  Type(e.Memo1, "Jaskinia");
  Type(e.Edit50, "Las");
  Type(e.Edit31, "Ja");
  Click(e.CheckBox1);
  EditorTest::GoTo(2);
  Retype(e.Memo1, "Gęsty las");
}

// In the text box, focused first as the user's click would.
void PressF5(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  tk::Memo& box = EditorTest::editor().Memo1;
  box.SetFocus();
  ASSERT_TRUE(tk_test::WaitFor([&box] { return tk::testing::Widget(box)->hasFocus(); }, "the text box focused"));
  PressKey(box, Qt::Key_F5, modifiers);
}

std::string Utf8Lines(const tk::Memo& memo) { return tk::Utf8(memo.Text()); }

// The option buttons the player shows, by their captions.
std::vector<std::string> OfferedCaptions() {
  std::vector<std::string> captions;
  for (tk::Button* b : {&Form2->Button1, &Form2->Button2, &Form2->Button3, &Form2->Button4, &Form2->Button5,
                        &Form2->Button6, &Form2->Button7, &Form2->Button8}) {
    if (b->Visible()) captions.push_back(tk::Utf8(b->Caption()));
  }
  return captions;
}

TEST_F(TestPlayTest, F5PlaysTheStoryAsTypedAndSaysWhyOptionsAreMissingAtEveryMove) {
  TypeStory();
  PressF5();
  ExpectNoBox();
  ASSERT_TRUE(Form2->Visible());
  EXPECT_FALSE(editor().Visible());
  ASSERT_TRUE(Form6->Visible());
  EXPECT_EQ(EventTexts(2, 0), tk::Ansi("Gęsty las"));  // the page was committed first
  EXPECT_EQ(tk::Utf8(Form2->Caption()), "Las     Autor: Ja");
  EXPECT_TRUE(Form2->Button11.Visible());
  EXPECT_FALSE(Form2->Button13.Visible());

  EXPECT_EQ(tk::Utf8(Form6->Caption()), "Test historii");
  // Beside the player; a screen too narrow for both has it at the edge with more room.
  const QRect player = tk::testing::Window(*Form2)->frameGeometry();
  const QRect test = tk::testing::Window(*Form6)->frameGeometry();
  const QRect screen = tk::testing::Window(*Form2)->screen()->availableGeometry();
  const int roomRight = screen.right() - player.right();
  const int roomLeft = player.left() - screen.left();
  if (std::max(roomRight, roomLeft) > test.width()) {
    EXPECT_FALSE(player.intersects(test));
  } else if (roomRight >= roomLeft) {
    EXPECT_EQ(test.right(), screen.right());
  } else {
    EXPECT_EQ(test.left(), screen.left());
  }
  EXPECT_EQ(test.top(), player.top());
  EXPECT_EQ(tk::Utf8(Form6->Label1.Caption()), "Test od zdarzenia 1");
  EXPECT_EQ(Utf8Lines(Form6->Memo1), "1");
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Brama");
  EXPECT_EQ(OfferedCaptions(), std::vector<std::string>{"Do lasu"});
  EXPECT_EQ(tk::Utf8(Form6->Label3.Caption()), "Niedostępne opcje zdarzenia 1:");
  EXPECT_EQ(Utf8Lines(Form6->Memo2),
            "Opcja 2 „Do wieży”: wymaga zdarzeń: 3\r\nOpcja 3 „Zawróć”: wykluczone przez: 1\r\n"
            "Opcja 4: bez podpisu");

  Click(Form2->Button1);
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Gęsty las");
  EXPECT_EQ(OfferedCaptions(), (std::vector<std::string>{"Ścieżka", "Ściana"}));
  EXPECT_EQ(tk::Utf8(Form6->Label3.Caption()), "Niedostępne opcje zdarzenia 2:");
  EXPECT_EQ(Utf8Lines(Form6->Memo2), "Opcja 2 „Ściana”: prowadzi donikąd");

  Click(Form2->Button1);
  Click(Form2->Button1);  // back at 1, with 3 happened
  EXPECT_EQ(OfferedCaptions(), (std::vector<std::string>{"Do lasu", "Do wieży"}));
  EXPECT_EQ(Utf8Lines(Form6->Memo2), "Opcja 3 „Zawróć”: wykluczone przez: 1\r\nOpcja 4: bez podpisu");

  Click(Form2->Button9);  // "Restart"
  EXPECT_EQ(OfferedCaptions(), std::vector<std::string>{"Do lasu"});
  EXPECT_EQ(Utf8Lines(Form6->Memo2).substr(0, 8), "Opcja 2 ");

  Click(Form2->Button12);
  EXPECT_TRUE(editor().Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form6->Visible());
  EXPECT_EQ(editor().Memo1.Text(), tk::Ansi("Gęsty las"));
  EXPECT_EQ(editor().Edit51.Text(), "2");
  ExpectNoBox();
}

TEST_F(TestPlayTest, ShiftF5StartsAtThePagesEventAfterAShortestPath) {
  TypeStory();
  GoTo(4);
  PressF5(Qt::ShiftModifier);
  ExpectNoBox();
  ASSERT_TRUE(Form2->Visible());
  EXPECT_EQ(tk::Utf8(Form6->Label1.Caption()), "Test od zdarzenia 4");
  EXPECT_EQ(Utf8Lines(Form6->Memo1), "1 2 3 1 4");
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Wieża");
  EXPECT_TRUE(OfferedCaptions().empty());
  EXPECT_EQ(Utf8Lines(Form6->Memo2), "(brak)");
  for (std::int32_t e : {1, 2, 3, 4}) EXPECT_EQ(Visited(e), 1) << e;
  EXPECT_EQ(Visited(5), 0);
  // A restart starts the test again where it started.
  Click(Form2->Button9);
  EXPECT_EQ(CurrentEvent, 4);
  EXPECT_EQ(Visited(3), 1);
  Click(Form2->Button12);
  EXPECT_EQ(editor().Edit51.Text(), "4");

  GoTo(5);
  PressF5(Qt::ShiftModifier);
  ASSERT_TRUE(Form2->Visible());
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Jaskinia");
  EXPECT_EQ(Utf8Lines(Form6->Memo1),
            "brak: zdarzenie 5 jest nieosiągalne; gra zaczyna się tu, a wydarzyło się tylko zdarzenie 5");
  EXPECT_EQ(Visited(5), 1);
  EXPECT_EQ(Visited(1), 0);
  Form2->Close();
  ExpectNoBox();
}

TEST_F(TestPlayTest, TheEditorComesBackWithItsStoryPageAndVariables) {
  PrepareEditorWithWork();
  PressF5();  // commits the page, which the next test plays find committed
  ASSERT_TRUE(Form2->Visible());
  Form2->Close();
  const EditorSnapshot before = Snapshot();
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    PressF5(modifiers);
    ASSERT_TRUE(Form2->Visible());
    EXPECT_EQ(GameTitle, tk::Ansi("Mój tytuł"));
    EXPECT_EQ(StateSavingFlag, kStateSavingOn);
    EXPECT_EQ(EventCount, 3);
    EXPECT_EQ(GameId, "");  // the story belongs to no file yet
    if (Form2->Button1.Visible()) Click(Form2->Button1);
    Click(Form2->Button12);
    EXPECT_TRUE(editor().Visible());
    ExpectSameEditor(before);
  }
  ExpectTheWorkIsCommittedByTheNextMove();
  ExpectNoBox();
}

TEST_F(TestPlayTest, ANumberThatDoesNotConvertStopsTheTestPlayBeforeItStarts) {
  Type(editor().Memo1, "Początek");
  Retype(editor().Edit6, "12a");
  PressF5();
  EXPECT_EQ(ShownError(), "'12a' is not a valid integer value.");
  EXPECT_TRUE(editor().Visible());
  EXPECT_FALSE(Form2->Visible());
  EXPECT_FALSE(Form6->Visible());
}

TEST_F(TestPlayTest, AStateSavedInATestPlayLoadsIntoThePublishedGame) {
  TypeStory();
  Save(PathOf("las.prj"), kProject);
  PressF5();
  ASSERT_TRUE(Form2->Visible());
  EXPECT_EQ(GameId, "las");
  Click(Form2->Button1);
  Click(Form2->Button1);  // at 3, "Polana"
  tk::testing::AnswerNextDialog(PathOf("polana.sav"));
  Click(Form2->Button11);
  // Loaded back in the test play, the state is followed as a move is.
  Click(Form2->Button9);
  tk::testing::AnswerNextDialog(PathOf("polana.sav"));
  Click(Form2->Button10);
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Polana");
  EXPECT_EQ(tk::Utf8(Form6->Label3.Caption()), "Niedostępne opcje zdarzenia 3:");
  Click(Form2->Button12);

  Save(PathOf("las.gra"), kGame);
  Open(PathOf("las.gra"), kGame);
  ASSERT_TRUE(Form2->Visible());
  EXPECT_FALSE(Form6->Visible());  // a game file is no test
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Brama");
  tk::testing::AnswerNextDialog(PathOf("polana.sav"));
  Click(Form2->Button10);
  ExpectNoBox();
  EXPECT_EQ(Utf8Lines(Form2->Memo1), "Polana");
  Form2->Close();
}

}  // namespace
}  // namespace talevorn::testing
