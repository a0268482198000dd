/*
 * Plays small games in the player window with key presses and mouse clicks, and checks both the
 * widgets and the story tables behind them. The tables, CurrentEvent and Visited are shared with
 * the editor, so a test fills them first and then shows the player, which starts at event 1; from
 * there a pressed option moves CurrentEvent and redraws the text and the buttons. Parameterised
 * suites repeat the same steps where they must hold for several keys, flags or buttons. Closing
 * the player gives the tables back to the editor.
 */
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "player_window_fixture.h"
#include "row_name.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "waiting.h"

namespace talevorn::testing {
namespace {

using PlayTest = PlayerWindowTest;

TEST_F(PlayTest, OpeningAGameStartsAtEventOneWithNothingHappened) {
  ClearStory();
  FillCastleGame(kStateSavingOff);
  // Traces of an earlier game, up to 10000, the last event the tables hold, so that clearing just
  // the first few would fail. Slot 0 and CurrentEvent start off wrong as well, since the start
  // must set both.
  for (std::int32_t e : {2, 3, 10000}) Visited(e) = 1;
  Visited(0) = 0;
  CurrentEvent = 3;
  ShowPlayer();

  EXPECT_TRUE(player().Visible());
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(Visited(1), 1);
  for (std::int32_t e : {2, 3, 10000}) EXPECT_EQ(Visited(e), 0) << e;
  EXPECT_EQ(player().Memo1.Text(), EventTexts(1, 0));
  EXPECT_EQ(player().Caption(), tk::Ansi("Zamek nad jeziorem     Autor: Anna Łęcka"));
  EXPECT_TRUE(player().Memo1.Enabled());
}

// The window itself holds the focus, so that no control does.
void ExpectNoControlFocused(const TForm2& window) {
  // Compared with the window itself and not with null: the tests send their key presses to the
  // focus widget, so there has to be one.
  EXPECT_EQ(QApplication::focusWidget(), tk::testing::Window(window))
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

TEST_F(PlayTest, NoControlHoldsTheFocusAtStartOfPlay) {
  FillCastleGame(kStateSavingOff);
  editor().Hide();
  // A window never shown before, as the player is for the first game.
  TForm2 fresh;
  fresh.Show();
  ASSERT_TRUE(ActiveNow(fresh));
  ExpectNoControlFocused(fresh);
  EXPECT_TRUE(fresh.Memo1.Enabled());
  fresh.Close();

  ShowPlayer();  // and a window that has played before
  ExpectNoControlFocused(player());
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

// Shared by two suites; Tab is left out of the first, where it would rightly move the focus, and
// has a test of its own.
const KeyCase kSpace{"Space", Qt::Key_Space};
const KeyCase kEnter{"Enter", Qt::Key_Return};
const KeyCase kTab{"Tab", Qt::Key_Tab};

class AKeyRightAfterStartOfPlay : public PlayerWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// Space and Enter go to the focused control; none may be pressed unseen.
TEST_P(AKeyRightAfterStartOfPlay, PressesNothing) {
  OpenGame(kStateSavingOn);
  // Sent to whatever holds the focus, as the platform would do, so a button focused unseen would
  // be pressed and the event or the window would change.
  QTest::keyClick(QApplication::focusWidget(), GetParam().key);
  Settle();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(1, 0));
  EXPECT_TRUE(player().Visible()) << "no Koniec";
}

INSTANTIATE_TEST_SUITE_P(PlayTest, AKeyRightAfterStartOfPlay, ::testing::Values(kSpace, kEnter), RowName());

TEST_F(PlayTest, TheFirstTabGoesToTheText) {
  OpenGame();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(player().Memo1.Focused());
}

class AKeyAfterAMoveThatHidesTheFocusedButton : public PlayerWindowTest,
                                                public ::testing::WithParamInterface<KeyCase> {};

// Event 1 offers three options and event 3 one: the focus Tab gave option 3
// (Button4, "Szukaj klucza") goes with it when the click hides it.
TEST_P(AKeyAfterAMoveThatHidesTheFocusedButton, PicksNothing) {
  const Qt::Key key = GetParam().key;
  OpenGame(kStateSavingOn);
  player().Button4.SetFocus();
  ASSERT_TRUE(player().Button4.Focused());
  QTest::keyClick(tk::testing::Widget(player().Button4), Qt::Key_Space);
  ASSERT_EQ(CurrentEvent, 3) << "Space on the focused option picks it";
  // Event 3 offers one option, so the button just pressed is hidden while it has the focus. Qt
  // would by itself pass the focus on to another widget, where the next Space or Enter could press
  // something; the window has to take it instead.
  ASSERT_FALSE(OnScreen(player().Button4));
  ExpectNoControlFocused(player());
  Visited(2) = 1;  // a restart would clear it
  QTest::keyClick(QApplication::focusWidget(), key);
  Settle();
  EXPECT_EQ(CurrentEvent, 3) << "neither the option nor Restart was pressed";
  EXPECT_EQ(Visited(2), 1);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(3, 0));
  // From the window's own focus Tab starts over at the text, not at the place of the hidden
  // button.
  if (key == Qt::Key_Tab) {
    EXPECT_TRUE(player().Memo1.Focused());
  }
}

INSTANTIATE_TEST_SUITE_P(PlayTest, AKeyAfterAMoveThatHidesTheFocusedButton, ::testing::Values(kSpace, kEnter, kTab),
                         RowName());

// Tab from the window's own focus: the text, then the offered options in slot order.
TEST_F(PlayTest, TabToAnOptionAndEnterPicksIt) {
  OpenGame();
  // Four steps: the text, Button1, Button2 and Button4, since slot 3 is not offered and is passed
  // over.
  for (int tabs = 0; tabs < 4; ++tabs) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(player().Button4.Focused()) << "Szukaj klucza, the third option offered";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(3, 0));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(player().Button1.Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(CurrentEvent, 1) << "the keypad's Enter too";
}

struct CommandCase {
  const char* name;
  std::string flag;
  // A pointer to member, because the table of cases is built before there is a window to take the
  // button from.
  tk::Button TForm2::*command;
  bool restarts;  // or ends the game
  friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class EnterOnAFocusedCommand : public PlayerWindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(EnterOnAFocusedCommand, RunsIt) {
  OpenGame(GetParam().flag);
  // Away from event 1 first, or a restart that did nothing would look like one that worked.
  Click(player().Button4);
  ASSERT_EQ(CurrentEvent, 3);
  tk::Button& command = player().*GetParam().command;
  // The limit of 16 ends the search when Tab does not reach the command; the assertion after it
  // then fails, where an open loop would run on.
  for (int tabs = 0; tabs < 16 && !command.Focused(); ++tabs) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(command.Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  if (GetParam().restarts) {
    EXPECT_EQ(CurrentEvent, 1);
    EXPECT_EQ(Visited(3), 0);
    EXPECT_TRUE(player().Visible());
  } else {
    EXPECT_FALSE(player().Visible());
    EXPECT_TRUE(editor().Visible());
    EXPECT_EQ(CurrentEvent, 5) << "the editor's event is back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    PlayTest, EnterOnAFocusedCommand,
    ::testing::Values(CommandCase{"RestartOfThePlainSet", kStateSavingOff, &TForm2::Button14, true},
                      CommandCase{"KoniecOfThePlainSet", kStateSavingOff, &TForm2::Button13, false},
                      CommandCase{"RestartOfTheStateSavingSet", kStateSavingOn, &TForm2::Button9, true},
                      CommandCase{"KoniecOfTheStateSavingSet", kStateSavingOn, &TForm2::Button12, false}),
    RowName());

TEST_F(PlayTest, AfterRestartNoControlHoldsTheFocus) {
  OpenGame();
  Click(player().Button4);
  // Button14 is pressed while it has the focus and stays on screen afterwards, so it is the
  // restart itself that has to take the focus off it.
  player().Button14.SetFocus();
  QTest::keyClick(tk::testing::Widget(player().Button14), Qt::Key_Space);
  ASSERT_EQ(CurrentEvent, 1) << "Space on the focused Restart restarts";
  ExpectNoControlFocused(player());
}

struct CaptionCase {
  const char* name;
  const char* title;    // UTF-8
  const char* author;   // UTF-8
  const char* caption;  // UTF-8
  friend void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }
};

class ThePlayersCaption : public PlayerWindowTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ThePlayersCaption, ComesFromTitleAndAuthor) {
  ClearStory();
  GameTitle = tk::Ansi(GetParam().title);
  GameAuthor = tk::Ansi(GetParam().author);
  ShowPlayer();
  EXPECT_EQ(player().Caption(), tk::Ansi(GetParam().caption));
}

// The five blanks stand just between two parts: with one part missing the other stands alone,
// "Autor: " goes with the author, and with neither the caption is empty.
INSTANTIATE_TEST_SUITE_P(PlayTest, ThePlayersCaption,
                         ::testing::Values(CaptionCase{"TitleAndAuthor", "Zamek", "Anna Łęcka",
                                                       "Zamek     Autor: Anna Łęcka"},
                                           CaptionCase{"TitleAlone", "Zamek", "", "Zamek"},
                                           CaptionCase{"AuthorAlone", "", "Anna Łęcka", "Autor: Anna Łęcka"},
                                           CaptionCase{"Neither", "", "", ""}),
                         RowName());

struct FlagCase {
  const char* name;
  std::string flag;
  bool stateSaving;
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class TheStateSavingFlag : public PlayerWindowTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TheStateSavingFlag, ChoosesOneCommandSet) {
  OpenGame(GetParam().flag);
  for (tk::Button* narrow : {&player().Button9, &player().Button10, &player().Button11, &player().Button12}) {
    EXPECT_EQ(OnScreen(*narrow), GetParam().stateSaving) << tk::testing::Widget(*narrow)->objectName().toStdString();
  }
  for (tk::Button* wide : {&player().Button13, &player().Button14}) {
    EXPECT_EQ(OnScreen(*wide), !GetParam().stateSaving) << tk::testing::Widget(*wide)->objectName().toStdString();
  }
}

// The flag is compared whole: exactly two blanks turn state saving on, while one, three or none
// leave the plain set.
INSTANTIATE_TEST_SUITE_P(PlayTest, TheStateSavingFlag,
                         ::testing::Values(FlagCase{"TwoBlanks", "  ", true}, FlagCase{"OneBlank", " ", false},
                                           FlagCase{"ThreeBlanks", "   ", false}, FlagCase{"Empty", "", false}),
                         RowName());

struct StackingCase {
  const char* name;
  std::vector<int> offered;
  // The expected top for each slot, 0 for a slot not offered; index 0 is there so that slots can
  // count from 1.
  std::array<int, 9> top;  // index 1..8, for the offered buttons
  friend void PrintTo(const StackingCase& c, std::ostream* os) { *os << c.name; }
};

class OfferedOptionButtons : public PlayerWindowTest, public ::testing::WithParamInterface<StackingCase> {};

TEST_P(OfferedOptionButtons, StackUnderTheText) {
  const StackingCase& c = GetParam();
  ClearStory();
  EventTexts(1, 0) = "Rozdroże";
  // Options not offered keep a caption but exclude the event on screen.
  for (int k = 1; k <= kOptions; ++k) SetOption(1, k, {"Droga " + std::to_string(k), 0, 0, 0, 1});
  // Event 1 counts as visited once it is on screen, so a FalseEvent of 1 hides an option; 0 takes
  // the condition away and the option is offered.
  for (int k : c.offered) EventNumbers(1, k, FalseEvent) = 0;
  ShowPlayer();
  for (int k = 1; k <= kOptions; ++k) {
    SCOPED_TRACE(k);
    tk::Button& button = *std::array{&player().Button1, &player().Button2, &player().Button3, &player().Button4,
                                     &player().Button5, &player().Button6, &player().Button7, &player().Button8}[k - 1];
    const bool offered = c.top[k] != 0;
    EXPECT_EQ(OnScreen(button), offered);
    EXPECT_EQ(button.Caption(), "Droga " + std::to_string(k));
    if (offered) {
      EXPECT_EQ(button.Top(), c.top[k]);
    }
  }
}

// The first offered button is at 168 and each next one 40 lower, with no gap for slots left out:
// 2, 5 and 7 get 168, 208 and 248, and the last of eight gets 168 + 7 * 40 = 448.
INSTANTIATE_TEST_SUITE_P(
    PlayTest, OfferedOptionButtons,
    ::testing::Values(StackingCase{"Options2_5And7", {2, 5, 7}, {0, 0, 168, 0, 0, 208, 0, 248, 0}},
                      StackingCase{"AllEight", {1, 2, 3, 4, 5, 6, 7, 8}, {0, 168, 208, 248, 288, 328, 368, 408, 448}},
                      StackingCase{"OnlyOption1", {1}, {0, 168, 0, 0, 0, 0, 0, 0, 0}}),
    RowName());

TEST_F(PlayTest, ChoosingAnOptionFollowsItsTarget) {
  OpenGame();
  Click(player().Button1);
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(2, 0));
  EXPECT_EQ(player().Button1.Caption(), tk::Ansi("Wróć przed bramę"));
  EXPECT_FALSE(OnScreen(player().Button2)) << "the chest needs the key";

  Click(player().Button1);
  ASSERT_EQ(CurrentEvent, 1);
  // The key is searched for in slot 4, stacked into the third place.
  ASSERT_TRUE(OnScreen(player().Button4));
  // Third in the stack although its slot is the fourth: 168 + 2 * 40 = 248.
  EXPECT_EQ(player().Button4.Top(), 248);
  Click(player().Button4);
  EXPECT_EQ(CurrentEvent, 3);
  Click(player().Button1);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_FALSE(OnScreen(player().Button4)) << "the key has been found";
  Click(player().Button1);
  // The visit to event 3 is what opens this option: it was hidden the first time event 2 was shown
  // and is offered now.
  ASSERT_TRUE(OnScreen(player().Button2));
  Click(player().Button2);
  EXPECT_EQ(CurrentEvent, 4);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(4, 0));
  for (tk::Button* option : {&player().Button1, &player().Button2, &player().Button3, &player().Button4,
                             &player().Button5, &player().Button6, &player().Button7, &player().Button8}) {
    EXPECT_FALSE(OnScreen(*option));
  }
  EXPECT_TRUE(OnScreen(player().Button13));
  EXPECT_TRUE(OnScreen(player().Button14));
}

// What the option button shows of its caption, as written (an "&" in it is doubled for Qt).
QString Shown(const tk::Button& button) {
  const QString text = static_cast<QPushButton*>(tk::testing::Widget(button))->text();
  return QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Whether the shown text fits within the button, between the style's margins.
bool FitsIn(const tk::Button& button) {
  auto* push = static_cast<QPushButton*>(tk::testing::Widget(button));
  QStyleOptionButton option;
  option.initFrom(push);
  const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
  // Measured on the text with a single "&", for a doubled one takes the width of one on the
  // button.
  return push->fontMetrics().horizontalAdvance(Shown(button)) <= contents.width();
}

// The button keeps its size; the caption is cut at its end with "…" and
// shows whole as the tooltip and the accessible description.
TEST_F(PlayTest, ALongOptionCaptionIsCutAtItsEndAndShownWholeAsItsTooltip) {
  ClearStory();
  const std::string longCaption =
      "Zejdź po krętych schodach do piwnicy & zapal świecę, którą znalazłeś w kuchni pod stołem u starej "
      "gospodyni";
  SetOption(1, 1, {longCaption, 0, 0, 0, 0, 2});
  SetOption(1, 2, {"Zostań", 0, 0, 0, 0, 1});
  ShowPlayer();
  const QString whole = QString::fromStdString(longCaption);
  const QString shown = Shown(player().Button1);
  EXPECT_EQ(tk::testing::Widget(player().Button1)->geometry(), QRect(16, 168, 361, 25));
  EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
  // The last character is the "…", so it is taken off before comparing; the rest has to be an
  // exact beginning of the caption.
  EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << "its start shows as written: " << shown.toStdString();
  // Without a lower bound a button showing one letter and "…" would pass.
  EXPECT_GT(shown.size(), 20) << "as much as fits shows";
  EXPECT_TRUE(FitsIn(player().Button1)) << shown.toStdString();
  EXPECT_EQ(tk::testing::Widget(player().Button1)->toolTip(), whole);
  EXPECT_EQ(tk::testing::Widget(player().Button1)->accessibleDescription(), whole);
  EXPECT_EQ(player().Button1.Caption(), tk::Ansi(longCaption)) << "the program reads the whole caption back";

  // A caption that fits shows whole, with no tooltip; so does the long one's
  // button once the next event gives it a short caption.
  EXPECT_EQ(Shown(player().Button2), QStringLiteral("Zostań"));
  EXPECT_TRUE(tk::testing::Widget(player().Button2)->toolTip().isEmpty());
  EXPECT_TRUE(tk::testing::Widget(player().Button2)->accessibleDescription().isEmpty());
  SetOption(1, 1, {"Krótko", 0, 0, 0, 0, 2});
  // Restart shows event 1 again and so reads the changed caption from the tables; the tooltip of
  // the long one has to go with it.
  Click(player().Button14);
  EXPECT_EQ(Shown(player().Button1), QStringLiteral("Krótko"));
  EXPECT_TRUE(tk::testing::Widget(player().Button1)->toolTip().isEmpty());
}

// The layout's own captions all fit their buttons.
TEST_F(PlayTest, TheCommandsCaptionsShowWhole) {
  OpenGame(kStateSavingOn);
  for (tk::Button* command : {&player().Button9, &player().Button10, &player().Button11, &player().Button12,
                              &player().Button13, &player().Button14}) {
    EXPECT_EQ(Shown(*command).toStdString(), tk::Utf8(command->Caption()));
    EXPECT_TRUE(tk::testing::Widget(*command)->toolTip().isEmpty());
  }
}

struct TargetCase {
  const char* name;
  std::int32_t target;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class ATargetOutsideTheEvents : public PlayerWindowTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ATargetOutsideTheEvents, DoesNothing) {
  OpenGame();
  // Changed once the game is open: the target has to be read from the tables when the option is
  // pressed, not kept from when the event was shown.
  EventNumbers(1, 2, TargetEvent) = GetParam().target;
  const std::string text = player().Memo1.Text();
  Click(player().Button2);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(player().Memo1.Text(), text);
  EXPECT_TRUE(OnScreen(player().Button2));
}

// Targets run from 1 to 10000; the cases are 0, a negative number and the first number past the
// end, none of which has an event to show.
INSTANTIATE_TEST_SUITE_P(PlayTest, ATargetOutsideTheEvents,
                         ::testing::Values(TargetCase{"Zero", 0}, TargetCase{"Negative", -7},
                                           TargetCase{"AboveTheTables", 10001}),
                         RowName());

TEST_F(PlayTest, EnterInTheTextBoxPressesNothing) {
  OpenGame();
  Click(player().Button1);
  // The text box has to keep the Enter to itself; event 2 offers a way back, so a press passed on
  // to that option would show as a change to event 1.
  player().Memo1.SetFocus();
  QTest::keyClick(tk::testing::Widget(player().Memo1), Qt::Key_Return);
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(2, 0));
}

struct RestartCase {
  const char* name;
  std::string flag;
  tk::Button TForm2::*restart;
  friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }
};

class Restart : public PlayerWindowTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, GoesBackToEventOneAndKeepsCaptionAndSet) {
  const RestartCase& c = GetParam();
  OpenGame(c.flag);
  const std::string caption = player().Caption();
  Click(player().Button4);
  ASSERT_EQ(CurrentEvent, 3);
  // Restart builds neither the caption nor the command set again.
  GameTitle = "Inny";
  // Both inputs of the start are now changed in mid-game, the flag to the opposite set. Had
  // Restart read them again, the title would change and the pressed button would go off the
  // screen, which the last two checks would catch.
  StateSavingFlag = c.flag == "  " ? " " : "  ";
  Click(player().*c.restart);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(Visited(3), 0);
  EXPECT_EQ(Visited(0), 1);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(1, 0));
  EXPECT_TRUE(OnScreen(player().Button4)) << "the key is to be found again";
  EXPECT_EQ(player().Caption(), caption);
  EXPECT_TRUE(OnScreen(player().*c.restart));
}

INSTANTIATE_TEST_SUITE_P(PlayTest, Restart,
                         ::testing::Values(RestartCase{"OfTheStateSavingSet", "  ", &TForm2::Button9},
                                           RestartCase{"OfThePlainSet", " ", &TForm2::Button14}),
                         RowName());

struct ClosingCase {
  const char* name;
  std::string flag;
  // A plain function pointer will do, since the lambdas below capture nothing; each is handed the
  // player when the test runs.
  void (*close)(TForm2&);
  friend void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }
};

class EveryWayOfClosing : public PlayerWindowTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(EveryWayOfClosing, GivesTheEditorItsStoryBack) {
  OpenGame(GetParam().flag);
  Click(player().Button1);
  GetParam().close(player());
  EXPECT_FALSE(player().Visible());
  EXPECT_TRUE(editor().Visible());
  // During a game the tables hold the game's story, and the editor's must come back in its place:
  // its event 5, with text, caption and target, and an event 1 that is empty again where the game
  // had filled it.
  EXPECT_EQ(CurrentEvent, 5);
  EXPECT_EQ(EventTexts(5, 0), tk::Ansi("Strona edytora"));
  EXPECT_EQ(EventTexts(5, 3), tk::Ansi("Opcja edytora"));
  EXPECT_EQ(EventNumbers(5, 3, TargetEvent), 9);
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 0);
  // The game's own values stay.
  EXPECT_EQ(Visited(2), 1);
  EXPECT_EQ(GameId, "zamek");
}

// The close box goes by the window's own close, not by a button, and has to end in the same state
// as both Koniec buttons.
INSTANTIATE_TEST_SUITE_P(
    PlayTest, EveryWayOfClosing,
    ::testing::Values(
        ClosingCase{"KoniecOfThePlainSet", " ",
                    [](TForm2& w) { QTest::mouseClick(tk::testing::Widget(w.Button13), Qt::LeftButton); }},
        ClosingCase{"KoniecOfTheStateSavingSet", "  ",
                    [](TForm2& w) { QTest::mouseClick(tk::testing::Widget(w.Button12), Qt::LeftButton); }},
        ClosingCase{"TheCloseBox", " ", [](TForm2& w) { tk::testing::Window(w)->close(); }}),
    RowName());

TEST_F(PlayTest, EachOpenedGameStartsAfresh) {
  OpenGame();
  Click(player().Button1);
  player().Close();
  OpenGame();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(Visited(2), 0);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(1, 0));
}

TEST_F(PlayTest, ComingBackFromTheHelpWindowGoesOn) {
  OpenGame();
  Click(player().Button4);
  ASSERT_EQ(CurrentEvent, 3);
  int activations = 0;
  // The handler that runs on activation is also what starts play, so it is wrapped and still
  // called: counted, and run for real. Coming back must not start the game again.
  const std::function<void()> startOfPlay = player().OnActivate;
  player().OnActivate = [&] {
    ++activations;
    startOfPlay();
  };
  help().Show();
  ASSERT_TRUE(ActiveNow(help()));
  QApplication::setActiveWindow(tk::testing::Window(player()));
  // Activation may come later than the call, and without waiting for it the checks below could
  // pass before the handler had run.
  tk_test::WaitFor([&] { return activations == 1; }, "the player's activation handler");
  Settle();
  // Put back before the test returns: the wrapper refers to the local counter, which is gone by
  // then.
  player().OnActivate = startOfPlay;
  ASSERT_EQ(activations, 1) << "the player did not become active again";
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(Visited(3), 1);
  EXPECT_EQ(player().Memo1.Text(), EventTexts(3, 0));
}

}  // namespace
}  // namespace talevorn::testing
