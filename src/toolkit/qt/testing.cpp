/*
 * Keeps what a test sets up and looks at in place of real dialogs: queued file-dialog answers,
 * taken in the order they were given, and a list of recorded boxes.
 */
#include "toolkit/testing.h"

#include <deque>
#include <utility>

#include "toolkit/qt/test_seam.h"

namespace tk {
namespace {

std::deque<detail::DialogAnswer> answers;
bool recording = false;
std::vector<testing::ShownBox> shown;

}  // namespace

void testing::AnswerNextDialog(const std::string& path, int filterIndex) {
  answers.push_back({true, path, filterIndex});
}

void testing::CancelNextDialog() { answers.push_back({false, {}, 0}); }

void testing::ClearDialogAnswers() { answers.clear(); }

void testing::RecordBoxes(bool on) { recording = on; }

// Leaves an empty list behind, so each box is handed over once.
std::vector<testing::ShownBox> testing::TakeShownBoxes() { return std::exchange(shown, {}); }

std::optional<detail::DialogAnswer> detail::TakeDialogAnswer() {
  // No answer queued is not the same as a queued cancel, which comes back with chosen false.
  if (answers.empty()) return std::nullopt;
  DialogAnswer answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

bool detail::RecordingBoxes() { return recording; }

void detail::RecordBox(testing::ShownBox box) { shown.push_back(std::move(box)); }

}  // namespace tk
