// The editor window as it stands on screen: frame, places, labels, fonts,
// start values and the Tab order.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "editor_alone.h"
#include "editor_fixture.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

using EditorWindowTest = EditorTest;

// Finds a widget by its object name at any depth below the window. The result is null when no
// widget has that name, so a caller that can meet a wrong name has to check before using it.
QWidget* Child(const std::string& name) {
  return tk::testing::Window(EditorTest::editor())->findChild<QWidget*>(QString::fromStdString(name));
}

// The place of a control within the window's client area.
QRect PlaceOf(QWidget* widget) {
  // A widget's own position is relative to its parent; mapTo gives it relative to the window,
  // however deep the widget is nested.
  return QRect(widget->mapTo(tk::testing::Window(EditorTest::editor()), QPoint(0, 0)), widget->size());
}

struct Place {
  std::string name;
  int left, top, width, height;
};

// Builds the table that the place, font and accessibility tests share: 20 single controls, then 8
// option rows of one caption and five numbers, 20 + 8 * 6 = 68 in all.
std::vector<Place> ExpectedPlaces() {
  std::vector<Place> places = {
      {"Label1", 528, 16, 81, 25},   {"Label10", 400, 56, 65, 25},    {"Label9", 400, 88, 65, 25},
      {"Label4", 440, 160, 137, 25}, {"Label7", 600, 160, 81, 25},    {"Label3", 16, 176, 137, 25},
      {"Label5", 400, 184, 153, 25}, {"Label6", 576, 184, 41, 25},    {"Label8", 640, 184, 41, 25},
      {"Memo1", 16, 16, 361, 137},   {"CheckBox1", 400, 16, 113, 25}, {"Edit51", 616, 16, 41, 24},
      {"UpDown1", 664, 16, 16, 24},  {"Edit50", 472, 56, 209, 24},    {"Edit31", 472, 88, 209, 24},
      {"Button1", 400, 128, 57, 25}, {"Button2", 456, 128, 57, 25},   {"Button3", 512, 128, 57, 25},
      {"Button4", 568, 128, 57, 25}, {"Button5", 624, 128, 57, 25},
  };
  // The names are not consecutive: rows 1 to 5 use Edit1 to Edit5, rows 6 to 8 use Edit32 to
  // Edit34.
  const char* captions[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit32", "Edit33", "Edit34"};
  // The columns are listed because their steps differ: 56 pixels between the first three, 64 after
  // that.
  const int lefts[] = {400, 456, 512, 576, 640};
  const std::vector<std::string> numbers = NumberFieldNames();
  for (int row = 0; row < 8; ++row) {
    // Row 0 starts at 216 and row 7 at 216 + 40 * 7 = 496, so the last row ends at 520, inside the
    // window's height of 536.
    const int top = 216 + 40 * row;
    places.push_back({captions[row], 16, top, 361, 24});
    // The number fields come row by row, five to a row: row 2, column 4 is index 14, which is
    // Edit20.
    for (int column = 0; column < 5; ++column)
      places.push_back({numbers[row * 5 + column], lefts[column], top, 41, 24});
  }
  return places;
}

TEST_F(EditorWindowTest, EveryControlStandsAtItsPlace) {
  const std::vector<Place> places = ExpectedPlaces();
  // Guards the loop below: a table that lost entries would otherwise pass with controls left
  // unchecked.
  ASSERT_EQ(places.size(), 68u);
  for (const Place& p : places) {
    QWidget* widget = Child(p.name);
    // An assertion, not an expectation, because the next lines dereference the widget.
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(PlaceOf(widget), QRect(p.left, p.top, p.width, p.height)) << p.name;
    EXPECT_TRUE(widget->isVisible()) << p.name;
  }
}

TEST_F(EditorWindowTest, FrameIsFixedWithMinimiseButNoMaximise) {
  QWidget* window = tk::testing::Window(editor());
  EXPECT_EQ(window->objectName(), "Form1");
  EXPECT_EQ(window->size(), QSize(697, 536));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), QSize(697, 536));
  EXPECT_EQ(window->maximumSize(), QSize(697, 536));
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // The caption is compared in full, so the run of 51 blanks between its two parts counts as well.
  EXPECT_EQ(editor().Caption(), "Talevorn 1.3" + std::string(51, ' ') + "Autor: Quillaret");
}

struct LabelCase {
  const char* name;
  const char* caption;  // UTF-8
  // Only the horizontal part differs between labels; the vertical part is the same for the whole
  // table and is checked in the loop.
  Qt::Alignment horizontal;
};

TEST_F(EditorWindowTest, LabelsCarryTheirCaptionsAlignedAndCentredVertically) {
  const LabelCase labels[] = {
      {"Label1", "Nr zdarzenia:", Qt::AlignLeft}, {"Label10", "Tytuł gry:", Qt::AlignLeft},
      {"Label9", "Autor gry:", Qt::AlignLeft},    {"Label4", "Warunki / nr zdarzeń", Qt::AlignHCenter},
      {"Label7", "Nr zdarzenia", Qt::AlignRight}, {"Label3", "Dostępne możliwości:", Qt::AlignLeft},
      {"Label5", "Prawda", Qt::AlignHCenter},     {"Label6", "Fałsz", Qt::AlignHCenter},
      {"Label8", "celu", Qt::AlignRight},
  };
  for (const LabelCase& l : labels) {
    auto* label = qobject_cast<QLabel*>(Child(l.name));
    ASSERT_NE(label, nullptr) << l.name;
    EXPECT_EQ(label->text(), QString::fromUtf8(l.caption)) << l.name;
    // Qt keeps both directions in one set of flags, so each is masked out before it is compared.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, l.horizontal) << l.name;
    EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter) << l.name;
  }
}

TEST_F(EditorWindowTest, ButtonsCarryTheirCaptionsAndNoneIsDefault) {
  const std::pair<tk::Button*, const char*> buttons[] = {{&editor().Button1, "Nowy"},
                                                         {&editor().Button2, "Otwórz"},
                                                         {&editor().Button3, "Zapisz"},
                                                         {&editor().Button4, "Pomoc"},
                                                         {&editor().Button5, "Koniec"}};
  for (const auto& [button, caption] : buttons) {
    EXPECT_EQ(button->Caption(), tk::Ansi(caption));
    auto* push = qobject_cast<QPushButton*>(tk::testing::Widget(*button));
    ASSERT_NE(push, nullptr);
    // In a Qt dialog either flag can let Enter press a button while the focus is in a field, so
    // both have to be off.
    EXPECT_FALSE(push->isDefault()) << caption;
    EXPECT_FALSE(push->autoDefault()) << caption;
  }
}

TEST_F(EditorWindowTest, ControlsUseTheThirteenPixelFontAndTheWindowTheElevenPixelOne) {
  // A Qt child takes its parent's font unless it has its own, so a control that set none would
  // show up below with 11 pixels instead of 13.
  EXPECT_EQ(tk::testing::Window(editor())->font().pixelSize(), 11);
  for (const Place& p : ExpectedPlaces()) {
    // The up-down is the one control in the table whose font is not checked.
    if (p.name == "UpDown1") continue;
    const QFont font = Child(p.name)->font();
    EXPECT_EQ(font.family(), "MS Sans Serif") << p.name;
    EXPECT_EQ(font.pixelSize(), 13) << p.name;
    EXPECT_FALSE(font.bold() || font.italic()) << p.name;
  }
}

// What a screen reader announces for the control.
QString AccessibleName(const std::string& name) {
  // Qt returns null for an object without an accessible interface; the empty string then fails the
  // caller's check instead of crashing it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Child(name));
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(EditorWindowTest, EveryControlHasAnAccessibleName) {
  for (const Place& p : ExpectedPlaces()) {
    // Labels are passed over; the controls they describe must carry names themselves.
    if (p.name.starts_with("Label")) continue;
    EXPECT_FALSE(AccessibleName(p.name).isEmpty()) << p.name;
  }
  // The button is asked through the accessibility interface, where Qt can supply the button's text
  // as its name. The fields below are asked for the name set on the widget itself.
  EXPECT_EQ(AccessibleName("Button2"), QString::fromUtf8("Otwórz"));
  EXPECT_EQ(Child("Edit50")->accessibleName(), QString::fromUtf8("Tytuł gry"));
  EXPECT_EQ(Child("Edit31")->accessibleName(), QString::fromUtf8("Autor gry"));
  EXPECT_EQ(Child("Edit51")->accessibleName(), QString::fromUtf8("Nr zdarzenia"));
  // Edit20 is the last number of option row 3, so its name has to give both the column and the
  // row.
  EXPECT_EQ(Child("Edit20")->accessibleName(), QString::fromUtf8("Nr zdarzenia celu, możliwość 3"));
}

// A window just made, before anything has touched it.
TEST_F(EditorWindowTest, ANewWindowStartsEmptyAtEventOne) {
  // Declared before the window, so it is destroyed after it.
  EditingDocument document;
  auto fresh = std::make_unique<TForm1>(document);
  EXPECT_EQ(fresh->Memo1.Text(), "");
  EXPECT_EQ(fresh->Edit51.Text(), "1");
  EXPECT_EQ(fresh->UpDown1.Position(), 1);
  EXPECT_FALSE(fresh->CheckBox1.Checked());
  EXPECT_FALSE(fresh->Visible());
  // A sample: the first and last caption, the first and last number field, the author and the
  // title.
  for (tk::Edit* edit :
       {&fresh->Edit1, &fresh->Edit6, &fresh->Edit31, &fresh->Edit34, &fresh->Edit49, &fresh->Edit50}) {
    EXPECT_EQ(edit->Text(), "");
  }
  // The list's type is spelled out so that both pointers convert to the common base, whatever
  // class each dialog has.
  for (tk::FileDialog* dialog : std::initializer_list<tk::FileDialog*>{&fresh->OpenDialog1, &fresh->SaveDialog1}) {
    EXPECT_EQ(dialog->Filter, "Projekt|*.prj|Gra|*.gra");
    EXPECT_EQ(dialog->FilterIndex, 1);
    EXPECT_EQ(dialog->DefaultExt, "prj");
  }
}

// The Tab order does not follow the rows on screen: the captions and 25 numbers of rows 1 to 5
// come first, and rows 6 to 8 come after the author field and three buttons. That makes 6 + 25 + 7
// + 15 + 5 = 58 stops, without the labels and the up-down.
std::vector<std::string> TabOrder() {
  std::vector<std::string> order = {"Memo1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
  const std::vector<std::string> numbers = NumberFieldNames();
  order.insert(order.end(), numbers.begin(), numbers.begin() + 25);
  for (const char* name : {"Edit31", "Button1", "Button2", "Button3", "Edit32", "Edit33", "Edit34"}) {
    order.push_back(name);
  }
  order.insert(order.end(), numbers.begin() + 25, numbers.end());
  for (const char* name : {"Edit50", "Edit51", "Button4", "Button5", "CheckBox1"}) order.push_back(name);
  return order;
}

// The designer name of the control that holds the focus (or of the control it belongs to).
std::string Focused() {
  // The focus may sit on an inner widget of a control, so the search climbs the parents until it
  // meets a name that is not one of Qt's internal "qt_" names. It stops at the window, whose own
  // name would say nothing.
  for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != tk::testing::Window(EditorTest::editor());
       w = w->parentWidget()) {
    if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) return w->objectName().toStdString();
  }
  return "(none)";
}

TEST_F(EditorWindowTest, TabVisitsTheControlsInOrderAndShiftTabGoesBack) {
  const std::vector<std::string> order = TabOrder();
  ASSERT_EQ(order.size(), 58u);
  // Qt reports a focus widget only while the application has an active window, so the keys have to
  // wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(tk::testing::Window(editor())));
  editor().Memo1.SetFocus();
  ASSERT_EQ(Focused(), "Memo1");
  // Runs one step past the last control: at i = 58 the index wraps to 0, so Tab on CheckBox1 must
  // lead back to Memo1.
  for (std::size_t i = 1; i <= order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), order[i % order.size()]) << "after " << order[i - 1];
  }
  // Starts from Memo1, where the first loop ended, so the first step back has to reach the last
  // control, order[57].
  for (std::size_t i = order.size(); i > 0; --i) {
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), order[i - 1]);
  }
  EXPECT_EQ(editor().Memo1.Text(), "");  // Tab typed in the event text inserted nothing
}

// A window shown for the first time; a window shown again keeps the focus where the user left it.
TEST_F(EditorWindowTest, TheFocusStartsInTheEventText) {
  EditingDocument document;
  auto fresh = std::make_unique<TForm1>(document);
  fresh->Show();
  // The focus can be read only once the new window is active, not right after Show.
  ASSERT_TRUE(QTest::qWaitForWindowActive(tk::testing::Window(*fresh)));
  EXPECT_EQ(QApplication::focusWidget(), tk::testing::Widget(fresh->Memo1));
  fresh->Hide();
}

// Enter or Esc in a field presses no button: each command would leave a trace here.
TEST_F(EditorWindowTest, EnterOrEscInAFieldPressesNoButton) {
  WriteBytes(PathOf("z_pliku.prj"), "0\r\nZ pliku\r\n\r\n \r\n");
  tk::testing::AnswerNextDialog(PathOf("z_pliku.prj"), 1);  // for "Otwórz" or "Zapisz", if one ran
  Type(editor().Edit50, "Tytuł");
  Type(editor().Memo1, "Tekst");
  // Edit51 is left out because Enter there is a command: it commits the page and moves to the
  // typed event.
  for (const char* name : {"Memo1", "Edit1", "Edit6", "Edit31", "Edit34", "Edit49", "Edit50"}) {
    PressKey(Control(name), Qt::Key_Return);
    PressKey(Control(name), Qt::Key_Escape);
  }
  // The check box is tried as well, since it takes the focus but is no text field.
  PressKey(editor().CheckBox1, Qt::Key_Return);
  PressKey(editor().CheckBox1, Qt::Key_Escape);
  EXPECT_EQ(editor().Edit50.Text(), tk::Ansi("Tytuł"));  // "Nowy" would empty it
  EXPECT_EQ(EventTexts(1, 0), "");                       // "Zapisz" would commit the page
  EXPECT_FALSE(Alone().help.Visible());                  // "Pomoc"
  EXPECT_TRUE(editor().Visible());                       // "Koniec"
  ExpectNoBox();
}

}  // namespace
}  // namespace talevorn::testing
