/*
 * Scripts what file dialogs and questions answer, and keeps a list of the boxes that were answered
 * or held back. Each public function first installs the same static table of hooks, so any of them
 * may be the first call. The hooks then take answers from the front of the queues and add boxes to
 * the list. All of it is process-wide state, which carries over from one test to the next until it
 * is cleared or taken.
 */
#include "toolkit/testing/dialog_seam.h"

#include <deque>
#include <utility>

#include "toolkit/qt/interception.h"

namespace tk::testing {
namespace {

std::deque<detail::DialogAnswer> answers;
std::deque<bool> questionAnswers;
bool recording = false;
std::vector<ShownBox> shown;

std::optional<detail::DialogAnswer> NextAnswer() {
  if (answers.empty()) return std::nullopt;
  detail::DialogAnswer answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

bool Record(detail::BoxKind kind, const std::string& caption, const std::string& text) {
  if (!recording) return false;
  shown.push_back({kind == detail::BoxKind::Error ? ShownBox::Kind::Error : ShownBox::Kind::Message, caption, text});
  return true;
}

// The box is listed even while recording is off, since a queued answer alone replaces it.
std::optional<bool> AnswerQuestion(const std::string& caption, const std::string& text) {
  if (questionAnswers.empty()) return std::nullopt;
  const bool yes = questionAnswers.front();
  questionAnswers.pop_front();
  shown.push_back({ShownBox::Kind::Question, caption, text});
  return yes;
}

constexpr detail::Interception kSeam{NextAnswer, Record, AnswerQuestion};

void InPlace() { detail::Intercept(&kSeam); }

}  // namespace

void AnswerNextDialog(const std::string& path, int filterIndex) {
  InPlace();
  answers.push_back({true, path, filterIndex});
}

void CancelNextDialog() {
  InPlace();
  answers.push_back({false, {}, 0});
}

// Boxes already listed and the recording switch stay as they are.
void ClearDialogAnswers() {
  InPlace();
  answers.clear();
  questionAnswers.clear();
}

void AnswerNextQuestion(bool yes) {
  InPlace();
  questionAnswers.push_back(yes);
}

void RecordBoxes(bool on) {
  InPlace();
  recording = on;
}

std::vector<ShownBox> TakeShownBoxes() {
  InPlace();
  return std::exchange(shown, {});
}

}  // namespace tk::testing
