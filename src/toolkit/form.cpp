#include "toolkit/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include <algorithm>

#include "toolkit/application_impl.h"
#include "toolkit/control.h"
#include "toolkit/dispatch.h"
#include "toolkit/form_window.h"
#include "toolkit/qt_text.h"
#include "toolkit/widget_font.h"

namespace tk {

struct Form::Impl {
  std::unique_ptr<FormWindow> window;
  // Placed at the desktop's centre when it next comes up.
  bool centrePending = true;
};

namespace {

// Centre of the primary screen for the window's outer size, frame included.
void MoveToCentre(QWidget& window) {
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  // The client size is fixed; only the frame's margins come from the window
  // system, which may report them while the client geometry is still unset.
  const QSize margins = (window.frameGeometry().size() - window.geometry().size()).expandedTo(QSize(0, 0));
  const QSize outer = window.minimumSize() + margins;
  const int left = std::max(0, (desktop.width() - outer.width()) / 2);
  const int top = std::max(0, (desktop.height() - outer.height()) / 2);
  window.move(desktop.x() + left, desktop.y() + top);
}

void Activate(QWidget& window) {
  window.activateWindow();
  // A window system that still counts a window hidden while active as its
  // focus window sees no change when it comes back, and would leave the
  // program with no active window.
  if (QGuiApplication::focusWindow() == window.windowHandle() && QApplication::activeWindow() != &window)
    QApplication::setActiveWindow(&window);
}

}  // namespace

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_.Close();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) CentreOnceFramed();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  CentreOnceFramed();
}

void FormWindow::CentreOnceFramed() {
  if (!centreWhenFramed || frameGeometry().size() == size()) return;
  centreWhenFramed = false;
  MoveToCentre(*this);
}

Form::Form(const char* name, int clientWidth, int clientHeight) : impl_(std::make_unique<Impl>()) {
  impl_->window = std::make_unique<FormWindow>(*this);
  QWidget& window = *impl_->window;
  window.setObjectName(QString::fromLatin1(name));
  window.setWindowTitle(QString::fromLatin1(name));
  // A caption bar with the system menu, minimise and close; no maximise, no resizing.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window.setFixedSize(clientWidth, clientHeight);
  Application::Instance().Register(this);
}

Form::~Form() {
  Application::Instance().Unregister(this);
  impl_->window.reset();
}

QWidget* Form::Widget() const { return impl_->window.get(); }

std::string Form::Caption() const { return detail::ToAnsi(impl_->window->windowTitle()); }

void Form::SetCaption(const std::string& ansi) { impl_->window->setWindowTitle(detail::FromAnsi(ansi)); }

void Form::SetFont(const std::string& family, int pixelHeight) {
  impl_->window->setFont(detail::PixelFont(family, pixelHeight));
}

void Form::Show() {
  QWidget& window = *impl_->window;
  if (window.isVisible()) return;
  if (impl_->centrePending) {
    // The platform window knows the frame it will get once it exists.
    window.winId();
    MoveToCentre(window);
  }
  window.show();
  if (impl_->centrePending) {
    // Some platforms report the frame only once the window is up, and a
    // window manager adds it later still.
    MoveToCentre(window);
    impl_->window->centreWhenFramed = window.frameGeometry().size() == window.size();
    impl_->centrePending = false;
  }
  window.raise();
  Activate(window);
  // Qt activates asynchronously, or not at all without a window manager.
  Application::Instance().impl_->BroughtUp(*this);
}

void Form::Hide() {
  QWidget& window = *impl_->window;
  if (!window.isVisible()) return;
  window.hide();
  Application::Instance().impl_->Forget(*this);
}

void Form::Close() {
  if (OnClose && !detail::RunHandler(OnClose)) return;
  Hide();
  if (Application::Instance().MainForm() == this) Application::Instance().impl_->EndMessageLoop();
}

void Form::CentreOnDesktop() {
  impl_->centrePending = true;
  QWidget& window = *impl_->window;
  if (!window.isVisible()) return;
  MoveToCentre(window);
  impl_->centrePending = false;
  window.raise();
  Activate(window);
  Application::Instance().impl_->BroughtUp(*this);
}

bool Form::Visible() const { return impl_->window->isVisible(); }

void Form::FocusNoControl() { impl_->window->setFocus(Qt::OtherFocusReason); }

void Form::SetTabOrder(std::initializer_list<Control*> order) {
  QSet<QWidget*> listed;
  for (Control* control : order) {
    control->SetTabStop(true);
    listed.insert(control->Widget());
  }
  for (QWidget* child : impl_->window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!listed.contains(child)) child->setFocusPolicy(Qt::FocusPolicy(child->focusPolicy() & ~Qt::TabFocus));
  }
  QWidget* previous = nullptr;
  for (Control* control : order) {
    if (previous != nullptr) QWidget::setTabOrder(previous, control->Widget());
    previous = control->Widget();
  }
}

}  // namespace tk
