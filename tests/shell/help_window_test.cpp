// The help window as the user meets it: opened by the editor's "Pomoc",
// closed by "Zamknij" or the close box, beside the program's other windows.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "help/help_window.h"
#include "row_name.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"
#include "windows_fixture.h"

namespace talevorn {
namespace {

// The 59 lines, blanks at their ends included.
const char* const kExpectedLines[] = {
    "Witam wszystkich w programie Talevorn 1.3. ",
    "Jest to edytor gier tekstowych. Obsługa ",
    "programu jest bardzo prosta. ",
    "",
    "W polu tekstowym w górnym lewym rogu ",
    "wpisujemy tekst przypisany do danego ",
    "zdarzenia. Numer tego zdarzenia określamy w ",
    "górnym prawym rogu. W grze może być",
    "maksymalnie 9999 zdarzeń. Określamy tam ",
    "również, czy gracz będzie mógł zapisać stan ",
    "gry. Poniżej podajemy informacje o tytule i ",
    "autorze gry. W lewym dolnym rogu znajduje się",
    "8 pól edycyjnych, do których wpisujemy ",
    "dostępne możliwości dla danego zdarzenia. ",
    "W prawym dolnym rogu ustalamy warunki ",
    "pojawienia się danej możliwości oraz numer",
    "zdarzenia docelowego. ",
    "",
    "Mamy 3 kolumny oznaczone jako prawda. ",
    "Wpisujemy do nich numery zdarzeń. Dana",
    "możliwość pojawi się, jeżeli te zdarzenia miały ",
    "już miejsce. Przydaje się to wtedy, gdy na",
    "przykład dowiedzieliśmy się od kogoś czegoś ",
    "ważnego poprzez rozmowę i możemy teraz ",
    "wykonać jakąś dodatkową czynność. Może to ",
    "się przydać również wtedy, gdy znajdziemy ",
    "jakiś przedmiot i możemy go gdzieś użyć. Obok ",
    "mamy 1 kolumnę oznaczoną jako fałsz. Dana",
    "możliwość pojawi się, jeżeli zdarzenie tam",
    "wpisane nie miało miejsca. Przydaje się to",
    "wówczas, gdy dane zdarzenie może się stać",
    "tylko raz, na przykład znalezienie jakiejś rzeczy,",
    "albo wykonanie czegoś nieodwracalnego.",
    "Ostatnia kolumna to numer zdarzenia",
    "docelowego. Wpisujemy tam numer zdarzenia,",
    "które ma nastąpić po wybraniu danej ",
    "możliwości.",
    "",
    "Zapis pliku w edytorze wykonuje się w dwóch",
    "formatach, w formacie projektu i gry. Projekt",
    "możemy dowolnie otwierać i zapisywać,",
    "natomiast grę możemy tylko zapisać. Przy",
    "otwarciu formatu gry automatycznie zostaje ona",
    "uruchomiona i można grać. W ten sposób",
    "właśnie zawsze będziemy odpalać zrobione",
    "przez nas gry. Dzięki formatowi gry nikt nie",
    "pozna naszego projektu, bo będzie mógł tylko",
    "zagrać.",
    "",
    "Gry, które zostaną przeze mnie zrobione, będę ",
    "zamieszczał na swojej prywatnej stronie",
    "http://www.example.org/talevorn/. Jednocześnie",
    "namawiam wszystkich do przesyłania mi",
    "zrobionych przez siebie gier w formacie gry,",
    "żebym mógł zamieścić je na stronie. Gry proszę",
    "przesyłać na moją skrzynkę pocztową",
    "talevorn@example.org.",
    "",
    "Dobrej zabawy!!!",
};

// Splits at "\r\n" and keeps what follows the last break as a line, even when it is empty:
// "a\r\nb" gives two lines, "a\r\n" gives "a" and "", and an empty text gives one empty line. A
// stray break at the end of the help text would therefore show up as a 60th line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find("\r\n", start);
    // On the last line end is npos, and substr shortens the oversized length to what is left of
    // the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

// The cast is unchecked: it relies on the memo's widget being a QAbstractScrollArea.
QScrollBar* ScrollBarOf(tk::Memo& memo) {
  return static_cast<QAbstractScrollArea*>(tk::testing::Widget(memo))->verticalScrollBar();
}

QWidget* Help() { return tk::testing::Window(*Form3); }

void ClickIntoText() {
  // In a Qt scroll area the viewport is the child that receives mouse events over the contents, so
  // the click is sent there and not to the memo's outer widget.
  QTest::mouseClick(static_cast<QAbstractScrollArea*>(tk::testing::Widget(Form3->Memo1))->viewport(), Qt::LeftButton,
                    {}, QPoint(40, 10));
}

class HelpWindowTest : public WindowsTest {
 protected:

  // "Pomoc", then the moment the window system has made the window active.
  static void OpenHelp() {
    // ASSERT_TRUE needs a function returning void, and when it fails it leaves this helper only;
    // the calling test carries on with its next line.
    ClickPomoc();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Help()));
    // The program's own activation handler runs after the window system's activation, so pending
    // events are handled before a test looks at focus or position.
    QApplication::processEvents();
  }

  // The user moves the window away and scrolls the text down.
  void MoveAndScroll() {
    Help()->move(3, 5);
    QApplication::processEvents();
    ScrollBarOf(Form3->Memo1)->setValue(ScrollBarOf(Form3->Memo1)->maximum());
    // These two checks make sure the window really left the centre and the text really scrolled.
    // Otherwise a later ExpectCentredAtLineOne could pass although reopening had reset nothing.
    ASSERT_NE(Help()->frameGeometry().topLeft(), CentreOf(Help()));
    ASSERT_GT(ScrollBarOf(Form3->Memo1)->value(), 0);
  }

  void ExpectCentredAtLineOne() {
    EXPECT_TRUE(Form3->Visible());
    // The frame's corner is compared, title bar and borders included, so it is the window as the
    // user sees it that must be centred, not its inner area.
    EXPECT_EQ(Help()->frameGeometry().topLeft(), CentreOf(Help()));
    EXPECT_EQ(ScrollBarOf(Form3->Memo1)->value(), 0);
    EXPECT_EQ(QApplication::activeWindow(), Help());
  }
};

TEST_F(HelpWindowTest, HoldsTheFiftyNineLinesOfHelpText) {
  const std::vector<std::string> lines = LinesOf(tk::Utf8(Form3->Memo1.Text()));
  // Stops the test on a different count, because the loop below uses one index for both lists and
  // would run past the end of the shorter one.
  ASSERT_EQ(lines.size(), std::size(kExpectedLines));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], kExpectedLines[i]) << "line " << i + 1;
}

TEST_F(HelpWindowTest, HasItsLayout) {
  EXPECT_EQ(tk::Utf8(Form3->Caption()), "Pomoc");
  // size() leaves out the frame, so 335 by 406 is the inner area. The rectangles below are
  // relative to each control's parent, not to the screen.
  EXPECT_EQ(Help()->size(), QSize(335, 406));
  EXPECT_EQ(tk::testing::Widget(Form3->Memo1)->geometry(), QRect(16, 16, 305, 329));
  EXPECT_EQ(tk::testing::Widget(Form3->Button1)->geometry(), QRect(128, 368, 83, 25));
  EXPECT_EQ(tk::Utf8(Form3->Button1.Caption()), "Zamknij");
  // The caption above is what the toolkit reports; this is the text the Qt button itself holds,
  // where a shortened label would show.
  EXPECT_EQ(static_cast<QPushButton*>(tk::testing::Widget(Form3->Button1))->text(), QStringLiteral("Zamknij"))
      << "shown whole";
  EXPECT_TRUE(Form3->Memo1.HasVerticalScrollBar());
}

TEST_F(HelpWindowTest, FirstPomocShowsItCentredAtLineOneWithNoTextCursor) {
  OpenHelp();
  ExpectCentredAtLineOne();
  EXPECT_FALSE(Form3->Memo1.Focused());
  // Asks Qt as well as the toolkit, so that the two must agree that the text box is without the
  // focus.
  EXPECT_NE(QApplication::focusWidget(), tk::testing::Widget(Form3->Memo1));
  // The cursor must not be kept out by disabling the box: the user still has to be able to click
  // into the text and reach it with Tab.
  EXPECT_TRUE(Form3->Memo1.Enabled());
  EXPECT_TRUE(Form1->Visible()) << "the editor stays beside it";
}

// close is a plain function pointer, so the lambdas in the rows can capture nothing; they reach
// the window through Form3 and the free helpers above. PrintTo makes GoogleTest show a row's name
// in place of its raw bytes.
struct ClosingWay {
  const char* name;
  void (*close)();
  friend void PrintTo(const ClosingWay& c, std::ostream* os) { *os << c.name; }
};

class EachWayOfClosingHelp : public HelpWindowTest, public ::testing::WithParamInterface<ClosingWay> {};

// Every way of closing only hides the window; the next "Pomoc" centres it and
// shows line 1 again, wherever it was moved and however far it was scrolled.
TEST_P(EachWayOfClosingHelp, BringsItBackCentredAtLineOne) {
  // The second OpenHelp repeats the user's whole path through "Pomoc", so the check at the end
  // covers a window that was moved, scrolled, closed and shown again.
  OpenHelp();
  MoveAndScroll();
  GetParam().close();
  QApplication::processEvents();
  EXPECT_FALSE(Form3->Visible());
  EXPECT_TRUE(Form1->Visible()) << "closing help must not end the program";
  OpenHelp();
  ExpectCentredAtLineOne();
}

INSTANTIATE_TEST_SUITE_P(
    HelpWindowTest, EachWayOfClosingHelp,
    ::testing::Values(ClosingWay{"Zamknij",
                                 [] { QTest::mouseClick(tk::testing::Widget(Form3->Button1), Qt::LeftButton); }},
                      ClosingWay{"TheCloseBox", [] { tk::testing::Window(*Form3)->close(); }},
                      ClosingWay{"EscInTheWindow", [] { QTest::keyClick(Help(), Qt::Key_Escape); }},
                      ClosingWay{"EscInTheText",
                                 [] {
                                   // The click puts the focus into the text first, so that Esc
                                   // arrives at the memo and must still close the window from
                                   // there.
                                   ClickIntoText();
                                   QTest::keyClick(tk::testing::Widget(Form3->Memo1), Qt::Key_Escape);
                                 }},
                      ClosingWay{"TabTabEnterOnZamknij",
                                 [] {
                                   // Nothing in the window has the text cursor at first: the first
                                   // Tab enters the text and the second goes on to the button.
                                   QTest::keyClick(Help(), Qt::Key_Tab);
                                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                                   // A failure here leaves only the lambda, before Return is sent
                                   // to some other control.
                                   ASSERT_TRUE(Form3->Button1.Focused());
                                   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                 }},
                      ClosingWay{"EscOnZamknij",
                                 [] {
                                   // Sets the focus directly, so this row tests Esc on the button
                                   // without depending on the Tab order.
                                   Form3->Button1.SetFocus();
                                   QTest::keyClick(tk::testing::Widget(Form3->Button1), Qt::Key_Escape);
                                 }}),
    testing::RowName());

TEST_F(HelpWindowTest, PomocWhileOpenBringsItBackToTheCentreAndFront) {
  OpenHelp();
  MoveAndScroll();
  // The editor takes the activation, so the help is no longer the active window. Without this step
  // the check for the active window could pass without "Pomoc" bringing anything to the front.
  tk::testing::Window(*Form1)->activateWindow();
  QApplication::processEvents();
  OpenHelp();
  ExpectCentredAtLineOne();
}

TEST_F(HelpWindowTest, TabMovesTheFocusBetweenTextAndButton) {
  OpenHelp();
  ClickIntoText();
  ASSERT_TRUE(Form3->Memo1.Focused());
  // The walk starts in the text, and there are two stops, so the focus alternates in both
  // directions: button, text, then backwards button, text. The return to the text after two steps
  // shows that the order wraps round.
  const struct {
    Qt::KeyboardModifiers modifiers;
    tk::Control* focusedAfter;
  } steps[] = {
      {Qt::NoModifier, &Form3->Button1},
      {Qt::NoModifier, &Form3->Memo1},
      {Qt::ShiftModifier, &Form3->Button1},
      {Qt::ShiftModifier, &Form3->Memo1},
  };
  for (const auto& step : steps) {
    // Qt reports Shift+Tab as Key_Backtab, so the backward steps send that key together with the
    // modifier. Each key goes to whatever holds the focus now, as a real keyboard's would.
    QTest::keyClick(QApplication::focusWidget(), step.modifiers ? Qt::Key_Backtab : Qt::Key_Tab, step.modifiers);
    EXPECT_TRUE(step.focusedAfter->Focused()) << QApplication::focusWidget()->objectName().toStdString();
  }
  EXPECT_EQ(LinesOf(tk::Utf8(Form3->Memo1.Text())).size(), std::size(kExpectedLines)) << "Tab typed into the text";
}

// What the window shows of a control, drawn now.
QImage Drawn(const tk::Control& control) {
  QWidget* widget = tk::testing::Widget(control);
  // repaint draws before it returns, whereas update would only queue the drawing.
  widget->repaint();
  return widget->grab().toImage();
}

// Each stop of the Tab order shows that it holds the focus: the control looks
// otherwise than before Tab reached it.
TEST_F(HelpWindowTest, TheControlTabReachesShowsItsFocus) {
  // A steady text cursor: what is drawn does not depend on the moment.
  const int flashTime = QApplication::cursorFlashTime();
  // A flash time of 0 stops the blinking. It has to be set before the pictures that are compared
  // are taken.
  QApplication::setCursorFlashTime(0);
  OpenHelp();
  // Both reference pictures are taken after the window is open and before the first Tab, while
  // neither control shows the focus.
  const QImage textUnfocused = Drawn(Form3->Memo1);
  const QImage buttonUnfocused = Drawn(Form3->Button1);
  QTest::keyClick(Help(), Qt::Key_Tab);
  ASSERT_TRUE(Form3->Memo1.Focused());
  EXPECT_NE(Drawn(Form3->Memo1), textUnfocused) << "the text shows no focus";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(Form3->Button1.Focused());
  EXPECT_NE(Drawn(Form3->Button1), buttonUnfocused) << "Zamknij shows no focus";
  // The text must look exactly as it did before Tab reached it, so its focus mark has to go when
  // the button takes over.
  EXPECT_EQ(Drawn(Form3->Memo1), textUnfocused) << "the text still shows the focus";
  // The flash time belongs to the whole application, so the old value is put back for the tests
  // that follow.
  QApplication::setCursorFlashTime(flashTime);
}

TEST_F(HelpWindowTest, TypingIntoTheTextChangesNothing) {
  OpenHelp();
  const std::string before = Form3->Memo1.Text();
  // The focus has to be in the text, because the keys below are sent to whatever control holds it.
  ClickIntoText();
  QTest::keyClicks(QApplication::focusWidget(), "abc xyz");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete}) QTest::keyClick(QApplication::focusWidget(), key);
  // Selecting everything first gives Ctrl+X something to cut; without a selection the cut would
  // have nothing to act on.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form3->Memo1.Text(), before);
  // The keys included Return, which must not reach "Zamknij" and close the window.
  EXPECT_TRUE(Form3->Visible());
}

// The activation handler takes the cursor out of the text only; a focus the
// user gave the button with Tab stays there when the user comes back.
TEST_F(HelpWindowTest, ComingBackFromTheEditorKeepsTheFocusWhereTheUserLeftIt) {
  OpenHelp();
  QTest::keyClick(Help(), Qt::Key_Tab);
  ASSERT_TRUE(Form3->Memo1.Focused()) << "the first Tab enters the text";
  QTest::keyClick(tk::testing::Widget(Form3->Memo1), Qt::Key_Tab);
  ASSERT_TRUE(Form3->Button1.Focused());
  // Activation is up to the window system and comes some time after the request, so the test waits
  // for each change before it makes the next. Otherwise the help might never have lost the
  // activation, and no return would be tested.
  tk::testing::Window(*Form1)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(tk::testing::Window(*Form1)));
  Help()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Help()));
  QApplication::processEvents();  // the activation handler runs after the window system's activation
  // The focus must be on the button and not merely out of the text: a handler that cleared the
  // focus on each activation would pass the second check but not this one.
  EXPECT_TRUE(Form3->Button1.Focused());
  EXPECT_FALSE(Form3->Memo1.Focused());
}

}  // namespace
}  // namespace talevorn
