// Keyboard shortcuts of a form, the question box and a handler posted to the
// message loop, on the real widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <functional>
#include <stdexcept>
#include <string>

#include "form_fixture.h"
#include "toolkit/controls.h"
#include "toolkit/messages.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/text.h"

namespace {

using tk::testing::ShownBox;
using tk_test::CountingForm;
using tk_test::PressKey;
using tk_test::RowName;

TEST(Shortcut, RunsFromAnyControlOfItsActiveFormOnly) {
  CountingForm owner("Owner");
  tk::Edit field(owner.form, "Field", 8, 8, 100, 24);
  tk::Memo text(owner.form, "Text", 8, 40, 100, 60);
  CountingForm other("Other");
  tk::Edit otherField(other.form, "OtherField", 8, 8, 100, 24);
  int runs = 0;
  owner.form.AddShortcut("Ctrl+N", [&runs] { ++runs; });
  ASSERT_TRUE(tk_test::ShowActive(owner.form));

  // The same shortcut is tried from a one-line field and from a text box, since either control
  // could take the key for itself.
  PressKey(field, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(runs, 1);
  PressKey(text, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(field.Text(), "") << "the key typed nothing";
  PressKey(field, Qt::Key_N);
  EXPECT_EQ(runs, 2) << "N alone is typed";
  EXPECT_EQ(field.Text(), "n");

  // Showing the second form makes it the active one, while the first stays open with its shortcut
  // still registered.
  ASSERT_TRUE(tk_test::ShowActive(other.form));
  PressKey(otherField, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(runs, 2) << "another form's keys are its own";
}

TEST(Shortcut, AFailingHandlerReachesTheErrorDisplay) {
  CountingForm owner("Owner");
  tk::Edit field(owner.form, "Field", 8, 8, 100, 24);
  bool after = false;
  owner.form.AddShortcut("F2", [] { throw std::runtime_error("File not found"); });
  owner.form.AddShortcut("F3", [&after] { after = true; });
  ASSERT_TRUE(tk_test::ShowActive(owner.form));
  // Empties the record of boxes, so the one counted below can only come from this key.
  tk::testing::TakeShownBoxes();
  PressKey(field, Qt::Key_F2);
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, ShownBox::Kind::Error);
  // The display adds the full stop, which the exception's own text lacks.
  EXPECT_EQ(boxes[0].text, "File not found.");
  PressKey(field, Qt::Key_F3);
  EXPECT_TRUE(after) << "the next key works";
}

// One way of answering the box: answer acts on the open box, and yes is what AskQuestion must then
// return.
struct AnswerCase {
  const char* name;
  std::function<void(QMessageBox&)> answer;
  bool yes;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class TheQuestion : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TheQuestion, ComesUpWithTakAndNie) {
  std::string caption, text;
  bool questionIcon = false;
  // Set up before the question is asked, because AskQuestion returns only once the box is
  // answered. The callback copies out what it needs while the box is still open, and the checks
  // run afterwards on the copies.
  tk_test::OnNextModal answer([&](QWidget& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    caption = box.windowTitle().toStdString();
    text = box.text().toStdString();
    questionIcon = box.icon() == QMessageBox::Question;
    GetParam().answer(box);
  });
  // The text goes in as code page bytes and is read back from the box as UTF-8, so the comparison
  // below also covers the conversion.
  const bool yes = tk::AskQuestion(tk::Ansi("Przywrócić?"));
  // Without this, a callback that never ran would leave only the initial values to compare.
  ASSERT_TRUE(answer.Acted());
  EXPECT_EQ(yes, GetParam().yes);
  EXPECT_EQ(caption, tk::Utf8(tk::Application::Instance().Title()));
  EXPECT_EQ(text, "Przywrócić?");
  EXPECT_TRUE(questionIcon);
}

// Looks the button up by its object name, not by the label it shows.
QAbstractButton* Button(QMessageBox& box, const char* name) { return box.findChild<QAbstractButton*>(name); }

// Each answer is reached by more than one route: a click or Enter for yes, and a click, Esc or
// closing the box for no.
INSTANTIATE_TEST_SUITE_P(
    Answers, TheQuestion,
    ::testing::Values(AnswerCase{"TakClicked", [](QMessageBox& box) { Button(box, "Tak")->click(); }, true},
                      AnswerCase{"NieClicked", [](QMessageBox& box) { Button(box, "Nie")->click(); }, false},
                      AnswerCase{"EnterIsTak", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
                      AnswerCase{"EscIsNie", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
                      AnswerCase{"TheCloseBoxIsNie", [](QMessageBox& box) { box.close(); }, false}),
    RowName());

TEST(TheQuestion, TheSeamAnswersAndRecordsIt) {
  // The prepared answers are used up in the order they were given: the first question gets false,
  // the second true.
  tk::testing::AnswerNextQuestion(false);
  tk::testing::AnswerNextQuestion(true);
  tk::testing::TakeShownBoxes();
  EXPECT_FALSE(tk::AskQuestion("pierwsze"));
  EXPECT_TRUE(tk::AskQuestion("drugie"));
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].kind, ShownBox::Kind::Question);
  EXPECT_EQ(boxes[1].text, "drugie");
}

// Posting only queues a handler. "queued " is appended after both posts and still comes first,
// because the handlers wait until Settle runs the queue. The exception of the second one ends up
// as a recorded box and does not reach the test.
TEST(Post, RunsOnceTheQueueGetsToItThroughTheDispatch) {
  std::string order;
  tk::Application::Instance().Post([&order] { order += "posted "; });
  tk::Application::Instance().Post([] { throw std::runtime_error("File access denied"); });
  order += "queued ";
  tk::testing::TakeShownBoxes();
  tk_test::Settle();
  EXPECT_EQ(order, "queued posted ");
  const auto boxes = tk::testing::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "File access denied.");
}

}  // namespace
