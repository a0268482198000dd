#include "toolkit/testing/dialog_seam.h"

#include <deque>
#include <utility>

#include "toolkit/qt/interception.h"

namespace tk::testing {
namespace {

std::deque<detail::DialogAnswer> answers;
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

constexpr detail::Interception kSeam{NextAnswer, Record};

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

void ClearDialogAnswers() {
  InPlace();
  answers.clear();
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
