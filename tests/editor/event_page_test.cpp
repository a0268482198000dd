// The event page as the user works it: typing into the fields, the up-down
// arrows and Enter in the event-number field.

#include <array>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "editing/event_number_error.h"
#include "editor_fixture.h"
#include "model/story.h"
#include "model/story_limits.h"
#include "toolkit/text.h"

namespace talevorn::testing {
namespace {

using EventPageTest = EditorTest;

// One number field's way through a commit and a reload: the text typed, the value the table must
// hold, and the text shown when the event comes back. A stored value of zero or less is shown as
// an empty field.
struct NumberCase {
  const char* field;
  const char* typed;
  int option;
  int number;  // field 1..5 of the option
  std::int32_t stored;
  const char* shownAgain;
};

// Covers the accepted forms: leading zeros, an empty field as 0, a sign, a leading blank, and
// hexadecimal after "$", "0x" or "X". "$1F" is 1 * 16 + 15 = 31 and comes back in decimal.
constexpr NumberCase kNumberCases[] = {
    {"Edit6", "007", 1, TrueEvent1, 7, "7"},     {"Edit7", "0", 1, TrueEvent2, 0, ""},
    {"Edit8", "-5", 1, TrueEvent3, -5, ""},      {"Edit9", "", 1, FalseEvent, 0, ""},
    {"Edit10", "$1F", 1, TargetEvent, 31, "31"}, {"Edit20", "0x1F", 3, TargetEvent, 31, "31"},
    {"Edit26", " 12", 5, TrueEvent1, 12, "12"},  {"Edit35", "X1f", 6, TrueEvent1, 31, "31"},
    {"Edit43", "+8", 7, FalseEvent, 8, "8"},     {"Edit49", "9999", 8, TargetEvent, 9999, "9999"},
};

TEST_F(EventPageTest, AnUpDownMoveCommitsThePageAndTheWayBackShowsItNormalised) {
  Type(editor().Memo1, "Stoisz w ciemnym lesie. Zażółć gęślą jaźń.");
  Type(editor().Edit1, "  Idź na północ  ");
  Type(editor().Edit32, "Szósta");
  Type(editor().Edit34, "Ósma");
  // The fields start empty on a fresh event, so typing alone gives exactly the case's text.
  for (const NumberCase& c : kNumberCases) Type(Field(c.field), c.typed);

  // The move first writes page 1 to the tables and then loads event 2, which is still empty.
  ClickUp();
  ExpectNoBox();
  EXPECT_EQ(CurrentEvent, 2);
  EXPECT_EQ(editor().Edit51.Text(), "2");
  EXPECT_EQ(editor().Memo1.Text(), "");
  EXPECT_EQ(editor().Edit6.Text(), "");
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Stoisz w ciemnym lesie. Zażółć gęślą jaźń."));
  // The blanks around the caption must survive: unlike numbers, texts are stored as typed.
  EXPECT_EQ(EventTexts(1, 1), tk::Ansi("  Idź na północ  "));
  EXPECT_EQ(EventTexts(1, 6), tk::Ansi("Szósta"));
  EXPECT_EQ(EventTexts(1, 8), tk::Ansi("Ósma"));
  for (const NumberCase& c : kNumberCases) {
    EXPECT_EQ(EventNumbers(1, c.option, c.number), c.stored) << c.field << " \"" << c.typed << '"';
  }

  // Going down commits the empty page 2 and loads event 1 from the tables, which is where the
  // normalised numbers come from.
  ClickDown();
  ExpectNoBox();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(editor().UpDown1.Position(), 1);
  EXPECT_EQ(editor().Edit51.Text(), "1");
  EXPECT_EQ(editor().Memo1.Text(), tk::Ansi("Stoisz w ciemnym lesie. Zażółć gęślą jaźń."));
  EXPECT_EQ(editor().Edit1.Text(), tk::Ansi("  Idź na północ  "));
  for (const NumberCase& c : kNumberCases) EXPECT_EQ(Field(c.field).Text(), c.shownAgain) << c.field;

  // The -5 no longer shows, so the next commit of the event drops it.
  ClickUp();
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent3), 0);
  // The 7 was shown again as "7", so committing the reloaded page keeps it.
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent1), 7);
}

TEST_F(EventPageTest, TheFieldsOfAnotherEventShowWhatItsTablesHold) {
  // The values go straight into the tables while event 1 is on the page, so only the load that
  // follows can bring them into the fields.
  EventTexts(2, 0) = tk::Ansi("Drugie zdarzenie");
  EventTexts(2, 5) = tk::Ansi("Piąta możliwość");
  EventNumbers(2, 5, TrueEvent2) = 12345;  // longer than can be typed: shown in full
  EventNumbers(2, 8, FalseEvent) = -3;
  EventNumbers(2, 0, TargetEvent) = 6;  // slot 0 has no field
  ClickUp();
  EXPECT_EQ(editor().Memo1.Text(), tk::Ansi("Drugie zdarzenie"));
  EXPECT_EQ(editor().Edit5.Text(), tk::Ansi("Piąta możliwość"));
  for (const std::string& name : NumberFieldNames()) {
    // Edit27 is the second number of option 5. The -3 of option 8 and the value in slot 0 must
    // leave no trace in any field.
    EXPECT_EQ(Field(name).Text(), name == "Edit27" ? "12345" : "") << name;
  }

  // Leaving event 2 commits what its fields show: 12345 survives although it has five digits, the
  // -3 shown as blank becomes 0, and slot 0, which no field feeds, stays untouched.
  ClickDown();
  EXPECT_EQ(EventNumbers(2, 5, TrueEvent2), 12345);
  EXPECT_EQ(EventNumbers(2, 8, FalseEvent), 0);
  EXPECT_EQ(EventNumbers(2, 0, TargetEvent), 6);
}

// Every number field gets its place in field order, 1..40, except one that
// does not convert; what was in the tables before must not survive either.
TEST_F(EventPageTest, AFailingNumberStopsTheUpDownMoveAtThatField) {
  const std::vector<std::string> names = NumberFieldNames();
  // Counted from 0, five fields to an option: 14 = 2 * 5 + 4, the fifth field of the third option.
  const std::size_t failing = 14;  // Edit20, TargetEvent of option 3
  ASSERT_EQ(names[failing], "Edit20");
  // Both old values belong to fields after the failing one, at indexes 39 and 15. They are set
  // without a reload, so the page does not show them, and the commit has to clear them even though
  // it never gets that far.
  EventNumbers(1, 8, TargetEvent) = 77;
  EventNumbers(1, 4, TrueEvent1) = 5;
  Type(editor().Memo1, "Tekst");
  Type(editor().Edit3, "Trzecia");
  Type(editor().Edit34, "Ósma");
  // Each field gets its own place as its number, so a value stored in the wrong slot would show.
  for (std::size_t i = 0; i < names.size(); ++i) Type(Field(names[i]), i == failing ? "12a" : std::to_string(i + 1));

  ClickUp();
  EXPECT_EQ(ShownError(), "'12a' is not a valid integer value.");
  // All the texts are stored, even the caption of option 8, so they do not depend on the numbers
  // that follow the failing one.
  EXPECT_EQ(EventTexts(1, 0), "Tekst");
  EXPECT_EQ(EventTexts(1, 3), "Trzecia");
  EXPECT_EQ(EventTexts(1, 8), tk::Ansi("Ósma"));
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Turns the index back into table subscripts, both counted from 1: index 14 gives option 14 /
    // 5 + 1 = 3 and field 14 % 5 + 1 = 5.
    const int option = static_cast<int>(i) / kFields + 1;
    const int field = static_cast<int>(i) % kFields + 1;
    EXPECT_EQ(EventNumbers(1, option, field), i < failing ? static_cast<std::int32_t>(i + 1) : 0) << names[i];
  }
  // The arrow has already moved the up-down and the number field to 2, but the page still belongs
  // to event 1. CurrentEvent, not the number shown, says where the next commit goes.
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(editor().Edit51.Text(), "2");
  EXPECT_EQ(editor().UpDown1.Position(), 2);
  EXPECT_EQ(editor().Edit20.Text(), "12a");
  EXPECT_EQ(editor().Edit49.Text(), "40");
  EXPECT_EQ(editor().Memo1.Text(), "Tekst");

  // Put right, the next move writes the whole page into the event it belongs to.
  Retype(editor().Edit20, "15");
  // The up-down goes on from 2, so this click leads to event 3, while the page is still written to
  // event 1.
  ClickUp();
  ExpectNoBox();
  EXPECT_EQ(CurrentEvent, 3);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(EventNumbers(1, static_cast<int>(i) / kFields + 1, static_cast<int>(i) % kFields + 1),
              static_cast<std::int32_t>(i + 1));
  }
}

// With Enter the commit comes before any move, so a failure leaves the up-down at 1, unlike a
// click on the arrow, which has moved it by then.
TEST_F(EventPageTest, AFailingNumberStopsTheEnterMoveBeforeTheEventChanges) {
  Type(editor().Edit6, "3");
  Type(editor().Edit7, "- 1");
  GoTo(4);
  EXPECT_EQ(ShownError(), "'- 1' is not a valid integer value.");
  // The number before the failing field is already in the table: a failed commit is not rolled
  // back.
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent1), 3);
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(editor().UpDown1.Position(), 1);
  EXPECT_EQ(editor().Edit6.Text(), "3");
}

// One end of the editor's range, with the direction that would lead out of it.
struct RangeEnd {
  const char* name;
  std::int32_t event;
  bool up;
};
// GoogleTest finds this overload by its name and prints the case with it; without it a failure
// would show the struct as raw bytes.
void PrintTo(const RangeEnd& c, std::ostream* os) { *os << c.name; }

class UpDownAtItsEnd : public EditorTest, public ::testing::WithParamInterface<RangeEnd> {};

TEST_P(UpDownAtItsEnd, NeitherCommitsNorLoads) {
  const RangeEnd end = GetParam();
  // The fixture starts on event 1, so only the upper end needs a move.
  if (end.event != 1) GoTo(end.event);
  ASSERT_EQ(CurrentEvent, end.event);
  // The table and the page are made to differ in both directions. A commit would put "na stronie"
  // into slot 0, and a load would put "w tabeli" into Edit1, so the checks below catch either one.
  EventTexts(end.event, 1) = "w tabeli";
  Type(editor().Memo1, "na stronie");

  end.up ? ClickUp() : ClickDown();
  ExpectNoBox();
  EXPECT_EQ(CurrentEvent, end.event);
  EXPECT_EQ(editor().UpDown1.Position(), end.event);
  EXPECT_EQ(editor().Edit51.Text(), std::to_string(end.event));
  EXPECT_EQ(EventTexts(end.event, 0), "");
  EXPECT_EQ(editor().Memo1.Text(), "na stronie");
  EXPECT_EQ(editor().Edit1.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, UpDownAtItsEnd,
                         ::testing::Values(RangeEnd{"DownAtEvent1", 1, false},
                                           RangeEnd{"UpAtEvent9999", kEditorEvents, true}),
                         RowName());

// A text typed into the event-number field and the event it has to lead to.
struct TypedNumber {
  const char* name;
  const char* typed;
  std::int32_t event;
};
void PrintTo(const TypedNumber& c, std::ostream* os) { *os << c.name; }

class EnterMove : public EditorTest, public ::testing::WithParamInterface<TypedNumber> {};

TEST_P(EnterMove, CommitsMovesAndKeepsTheTextAsTyped) {
  const TypedNumber c = GetParam();
  // The target event is filled beforehand, so that the page shows whether it was really loaded.
  EventTexts(c.event, 0) = tk::Ansi("Zdarzenie docelowe");
  EventNumbers(c.event, 2, TargetEvent) = 12345;
  Type(editor().Memo1, "Pierwsze");
  Type(editor().Edit10, "2");

  Retype(editor().Edit51, c.typed);
  PressKey(editor().Edit51, Qt::Key_Return);
  ExpectNoBox();
  EXPECT_EQ(EventTexts(1, 0), "Pierwsze");
  EXPECT_EQ(EventNumbers(1, 1, TargetEvent), 2);
  EXPECT_EQ(CurrentEvent, c.event);
  EXPECT_EQ(editor().UpDown1.Position(), c.event);
  // Enter leaves the number field as typed: after "$C" it still reads "$C", while the up-down
  // stands at 12.
  EXPECT_EQ(editor().Edit51.Text(), c.typed);
  EXPECT_EQ(editor().Memo1.Text(), tk::Ansi("Zdarzenie docelowe"));
  // Edit15 is the target number of option 2 and shows the five-digit value in full.
  EXPECT_EQ(editor().Edit15.Text(), "12345");
  // The "2" typed here belonged to event 1; the loaded event has no target for option 1.
  EXPECT_EQ(editor().Edit10.Text(), "");
}

// "$C", "0x0C" and " 12" are three spellings of event 12, and the field accepts them just as the
// option numbers do.
INSTANTIATE_TEST_SUITE_P(Texts, EnterMove,
                         ::testing::Values(TypedNumber{"Three", "3", 3}, TypedNumber{"LeadingBlank", " 12", 12},
                                           TypedNumber{"DollarHex", "$C", 12}, TypedNumber{"ZeroXHex", "0x0C", 12},
                                           TypedNumber{"PlusSign", "+7", 7}, TypedNumber{"LeadingZeros", "0009", 9},
                                           TypedNumber{"FourNines", "9999", 9999}),
                         RowName());

struct EnterKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
void PrintTo(const EnterKey& c, std::ostream* os) { *os << c.name; }

class EnterWithModifiers : public EditorTest, public ::testing::WithParamInterface<EnterKey> {};

// Event 5 differs from the starting event, so arriving there proves that the key was taken as
// Enter despite the modifier.
TEST_P(EnterWithModifiers, IsStillEnter) {
  Retype(editor().Edit51, "5");
  PressKey(editor().Edit51, GetParam().key, GetParam().modifiers);
  EXPECT_EQ(CurrentEvent, 5);
  EXPECT_EQ(editor().UpDown1.Position(), 5);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterWithModifiers,
                         ::testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                           EnterKey{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier},
                                           EnterKey{"ControlReturn", Qt::Key_Return, Qt::ControlModifier},
                                           EnterKey{"AltReturn", Qt::Key_Return, Qt::AltModifier}),
                         RowName());

// A text the event-number field must refuse, with the full message expected for it.
struct RefusedNumber {
  const char* name;
  const char* typed;
  const char* message;  // UTF-8, as the error display shows it
};
void PrintTo(const RefusedNumber& c, std::ostream* os) { *os << c.name; }

class EnterRefused : public EditorTest, public ::testing::WithParamInterface<RefusedNumber> {};

TEST_P(EnterRefused, AfterCommittingLeavesTheEventAsItWas) {
  // Starts from event 3 so that staying there cannot be mistaken for a fall back to event 1.
  GoTo(3);
  Type(editor().Memo1, "Strona trzecia");
  // Serves as a marker: the commit stores 7, but a reload would turn the field's text into "7".
  Type(editor().Edit6, "007");

  Retype(editor().Edit51, GetParam().typed);
  PressKey(editor().Edit51, Qt::Key_Return);
  EXPECT_EQ(ShownError(), tk::Ansi(GetParam().message));
  // The page is committed before the event number is judged, so the typing is stored even though
  // the move is refused.
  EXPECT_EQ(EventTexts(3, 0), "Strona trzecia");
  EXPECT_EQ(EventNumbers(3, 1, TrueEvent1), 7);
  EXPECT_EQ(CurrentEvent, 3);
  EXPECT_EQ(editor().UpDown1.Position(), 3);
  EXPECT_EQ(editor().Edit6.Text(), "007");  // not reloaded
  EXPECT_EQ(editor().Edit51.Text(), GetParam().typed);
}

// There are two kinds of refusal. A text that does not convert is quoted in the message, while one
// that converts, such as "0" or "-5", fails the range 1 to 9999. "-0x1" is of the first kind,
// because a sign before a hexadecimal number does not convert. A trailing blank is refused
// although a leading one is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnterRefused,
    ::testing::Values(RefusedNumber{"Empty", "", "'' is not a valid integer value."},
                      RefusedNumber{"Letters", "ab", "'ab' is not a valid integer value."},
                      RefusedNumber{"TrailingBlank", "12 ", "'12 ' is not a valid integer value."},
                      RefusedNumber{"MinusAlone", "-", "'-' is not a valid integer value."},
                      RefusedNumber{"Zero", "0", "Numer zdarzenia musi leżeć między 1 a 9999."},
                      RefusedNumber{"MinusFive", "-5", "Numer zdarzenia musi leżeć między 1 a 9999."},
                      RefusedNumber{"MinusThreeNines", "-999", "Numer zdarzenia musi leżeć między 1 a 9999."},
                      RefusedNumber{"MinusZeroXHex", "-0x1", "'-0x1' is not a valid integer value."}),
    RowName());

// A number the editor does not reach is the user's mistake: its own error,
// not the tables' std::out_of_range of a fault in the program.
TEST_F(EventPageTest, AnEventNumberOutsideTheEditorsIsItsOwnError) {
  Retype(editor().Edit51, "0");
  try {
    // The handler is called directly, so its exception reaches this test instead of the error
    // display.
    editor().Edit51KeyDown(tk::kKeyEnter);
    ADD_FAILURE() << "event 0 was taken";
  } catch (const std::out_of_range&) {
    // This handler stands first, so the test would also fail if EventNumberError were derived from
    // std::out_of_range.
    ADD_FAILURE() << "the tables' error";
  } catch (const EventNumberError& error) {
    // The exception's text has no full stop; the message on the error display ends with one.
    EXPECT_EQ(std::string(error.what()), tk::Ansi("Numer zdarzenia musi leżeć między 1 a 9999"));
  }
  EXPECT_EQ(CurrentEvent, 1);
}

TEST_F(EventPageTest, EnterOnTheEventShownReloadsItNormalised) {
  Type(editor().Edit6, "007");
  Type(editor().Edit7, "0");
  Type(editor().Edit8, "-5");
  Type(editor().Edit9, "$A");
  // Edit51 still reads "1", so Enter moves from event 1 to itself: the page is committed and then
  // loaded again.
  PressKey(editor().Edit51, Qt::Key_Return);
  ExpectNoBox();
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(editor().Edit6.Text(), "7");
  EXPECT_EQ(editor().Edit7.Text(), "");
  EXPECT_EQ(editor().Edit8.Text(), "");
  EXPECT_EQ(editor().Edit9.Text(), "10");
  // The field is blank but the table still holds -5, since the reload changes only what is shown.
  // The next commit would store 0.
  EXPECT_EQ(EventNumbers(1, 1, TrueEvent3), -5);
}

TEST_F(EventPageTest, OtherKeysInTheNumberFieldChangeNothing) {
  Type(editor().Memo1, "Niezapisane");
  // A number is typed but not entered, so a key wrongly taken as Enter would move to another
  // event.
  Retype(editor().Edit51, "12");
  // Backspace may shorten the number and Up may look like the arrow beside the field, yet neither
  // may commit or move.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Up, Qt::Key_F2}) {
    PressKey(editor().Edit51, key);
  }
  ExpectNoBox();
  EXPECT_EQ(EventTexts(1, 0), "");
  EXPECT_EQ(CurrentEvent, 1);
  EXPECT_EQ(editor().UpDown1.Position(), 1);
  EXPECT_EQ(editor().Memo1.Text(), "Niezapisane");
}

TEST_F(EventPageTest, NumberFieldsTakeFourTypedCharactersAndTextFieldsAny) {
  const std::string longText(300, 'x');
  // Characters past the fourth are dropped as they are typed. The limit holds for typing; a longer
  // number from the tables is still shown whole.
  Type(editor().Edit6, "123456");
  Retype(editor().Edit51, "98765");
  Type(editor().Edit1, longText);
  Type(editor().Edit50, longText);
  Type(editor().Edit31, longText);
  Type(editor().Memo1, longText);
  EXPECT_EQ(editor().Edit6.Text(), "1234");
  EXPECT_EQ(editor().Edit51.Text(), "9876");
  EXPECT_EQ(editor().Edit1.Text(), longText);
  EXPECT_EQ(editor().Edit50.Text(), longText);
  EXPECT_EQ(editor().Edit31.Text(), longText);
  EXPECT_EQ(editor().Memo1.Text(), longText);
}

TEST_F(EventPageTest, EnterInTheEventTextInsertsNoLineBreak) {
  Type(editor().Memo1, "ab");
  PressKey(editor().Memo1, Qt::Key_Return);
  // The keypad's Enter is a different Qt key from Return, so both are tried.
  PressKey(editor().Memo1, Qt::Key_Enter, Qt::KeypadModifier);
  Type(editor().Memo1, "cd");
  EXPECT_EQ(editor().Memo1.Text(), "abcd");
}

// A line break of any kind must not reach a story file, where it would split the text in two lines.
struct TextField {
  const char* name;
  // The slot of EventTexts that the field is committed to: 0 for the event text, 1 to 8 for the
  // option captions.
  int slot;  // -1: not part of the page
};
void PrintTo(const TextField& c, std::ostream* os) { *os << c.name; }

class PastedLineBreaks : public EditorTest, public ::testing::WithParamInterface<TextField> {};

TEST_P(PastedLineBreaks, BecomeBlanksAsTheTextEntersTheField) {
  // Five kinds of break, one between each pair of letters: CR LF, CR, LF and the Unicode line and
  // paragraph separators. CR LF has to give one blank, not two.
  const QString pasted = QString::fromUtf8("a\r\nb\rc\nd") + QChar(0x2028) + "e" + QChar(0x2029) + "f";
  Paste(Control(GetParam().name), pasted);
  EXPECT_EQ(TextOf(GetParam().name), "a b c d e f");
  // Commits the page, so that the stored text can be checked as well as the field.
  ClickUp();
  // The title and the author have no slot in the event's texts, so for them the field's text is
  // all that is checked.
  if (GetParam().slot >= 0) {
    EXPECT_EQ(EventTexts(1, GetParam().slot), "a b c d e f");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, PastedLineBreaks,
                         ::testing::Values(TextField{"Memo1", 0}, TextField{"Edit1", 1}, TextField{"Edit34", 8},
                                           TextField{"Edit50", -1}, TextField{"Edit31", -1}),
                         RowName());

TEST_F(EventPageTest, CharactersOutsideTheCodePageBecomeQuestionMarksAtOnce) {
  // Of these characters only the Cyrillic letter has no place in the code page; the Polish letters
  // and the euro sign do.
  Type(editor().Edit1, "żółw ж €");
  Paste(editor().Memo1, QString::fromUtf8("Łódź 日本"));
  Type(editor().Edit50, "Ωmega");
  EXPECT_EQ(editor().Edit1.Text(), tk::Ansi("żółw ? €"));
  // Each character that cannot be converted gives one question mark, so two of them give two.
  EXPECT_EQ(editor().Memo1.Text(), tk::Ansi("Łódź ??"));
  EXPECT_EQ(editor().Edit50.Text(), "?mega");
  // The fields were checked before this commit, so the user sees the loss while typing, and the
  // tables receive just what the page shows.
  ClickUp();
  EXPECT_EQ(EventTexts(1, 1), tk::Ansi("żółw ? €"));
  EXPECT_EQ(EventTexts(1, 0), tk::Ansi("Łódź ??"));
}

}  // namespace
}  // namespace talevorn::testing
