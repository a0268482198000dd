#pragma once

// The test seam of the dialogs and boxes, a test-only library: tests answer
// the next file dialogs without showing them and record the message boxes
// the program would show. The first use puts it between the program and its
// dialogs and boxes.

#include <string>
#include <vector>

namespace tk::testing {

// Queued answers, taken by the next FileDialog::Execute calls in order. With
// none queued, the real dialog comes up.
void AnswerNextDialog(const std::string& path, int filterIndex = 1);
void CancelNextDialog();
// Drops the queued answers, the questions' among them.
void ClearDialogAnswers();

// Queued answers to the next questions ("Tak" is true), recorded as shown
// boxes. With none queued, the real question comes up.
void AnswerNextQuestion(bool yes);

struct ShownBox {
  enum class Kind { Error, Message, Question } kind;
  std::string caption;  // Windows-1250
  std::string text;     // Windows-1250, as shown (the error display's "." included)
};

// While recording, message boxes are recorded instead of shown.
void RecordBoxes(bool on);
std::vector<ShownBox> TakeShownBoxes();

}  // namespace tk::testing
