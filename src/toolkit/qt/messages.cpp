#include "toolkit/messages.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>

#include <optional>

#include "toolkit/error_text.h"
#include "toolkit/qt/desktop_centring.h"
#include "toolkit/qt/interception.h"
#include "toolkit/qt/program_title.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/x11_window.h"

namespace tk {
namespace {

// The client width a window needs so that the window system's title bar
// shows its caption whole: the caption in a bold title font, and beside it
// the window's icon and its three buttons, each a square as high as the bar.
// Qt allows the caption and 50 pixels, which a framing window manager
// spends on the buttons alone.
int CaptionNeeds(const QString& caption) {
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  const int bar = metrics.height() * 3 / 2;
  return metrics.horizontalAdvance(caption) + 4 * bar + 2 * metrics.height();
}

// A message box that comes up at the desktop's centre, frame included, as
// the forms do; Qt would centre it on a guessed frame instead. It is at
// least as wide as its caption needs.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    // The box sizes itself to its layout whenever it lays out again: a
    // spacer across the layout holds the width.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid != nullptr && !captionRoom_) {
      captionRoom_ = true;
      grid->addItem(new QSpacerItem(CaptionNeeds(windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Lays the box out (its size is fixed from then on) and places it Qt's way.
    QMessageBox::showEvent(event);
    if (!event->spontaneous()) centring_.Place(*this);
  }
  void moveEvent(QMoveEvent* event) override {
    QMessageBox::moveEvent(event);
    centring_.Moved(*this, event->spontaneous());
  }
  void changeEvent(QEvent* event) override {
    QMessageBox::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) centring_.FrameMayHaveChanged(*this);
  }
  bool event(QEvent* event) override {
    if (event->type() != detail::FrameChangedEvent()) return QMessageBox::event(event);
    centring_.FrameMayHaveChanged(*this);
    return true;
  }

 private:
  detail::DesktopCentring centring_;
  bool captionRoom_ = false;
};

// True means the box has been dealt with and must not be shown; without an interception it is
// always false.
bool TakenInstead(detail::BoxKind kind, const std::string& caption, const std::string& text) {
  const detail::Interception* interception = detail::CurrentInterception();
  return interception != nullptr && interception->takeBox(kind, caption, text);
}

}  // namespace

void ShowMessage(const std::string& ansi) {
  const std::string& title = detail::ProgramTitle();
  if (TakenInstead(detail::BoxKind::Message, title, ansi)) return;
  CentredBox box(QMessageBox::NoIcon, detail::FromAnsi(title), detail::FromAnsi(ansi));
  box.setObjectName(QStringLiteral("MessageDialog"));
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

bool AskQuestion(const std::string& ansi) {
  const std::string& title = detail::ProgramTitle();
  if (const detail::Interception* interception = detail::CurrentInterception(); interception != nullptr) {
    if (const std::optional<bool> answer = interception->answerQuestion(title, ansi)) return *answer;
  }
  CentredBox box(QMessageBox::Question, detail::FromAnsi(title), detail::FromAnsi(ansi));
  box.setObjectName(QStringLiteral("QuestionDialog"));
  QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
  yes->setObjectName(QStringLiteral("Tak"));
  QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
  no->setObjectName(QStringLiteral("Nie"));
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

void ShowErrorDisplay(const std::string& ansi) {
  const std::string& title = detail::ProgramTitle();
  const std::string text = WithFinalStop(ansi);
  if (TakenInstead(detail::BoxKind::Error, title, text)) return;
  CentredBox box(QMessageBox::Critical, detail::FromAnsi(title), detail::FromAnsi(text), QMessageBox::Ok);
  box.setObjectName(QStringLiteral("ErrorDisplay"));
  box.exec();
}

}  // namespace tk
