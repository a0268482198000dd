#include "toolkit/form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <algorithm>

#include "toolkit/qt/application_impl.h"
#include "toolkit/qt/dispatch.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/long_text.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/widget_font.h"
#include "toolkit/qt/x11_window.h"
#include "toolkit/window_font.h"

namespace tk {

struct Form::Impl {
  std::unique_ptr<detail::FormWindow> window;
  // Placed at the desktop's centre when it next comes up.
  bool centrePending = true;
  // As the program set it; the window shows its start when it is too long to lay out.
  std::string caption;
};

namespace {

void Activate(QWidget& window) {
  window.activateWindow();
  // A window system that still counts a window hidden while active as its
  // focus window sees no change when it comes back, and would leave the
  // program with no active window.
  if (QGuiApplication::focusWindow() == window.windowHandle() && QApplication::activeWindow() != &window)
    QApplication::setActiveWindow(&window);
}

}  // namespace

bool detail::FormWindow::event(QEvent* event) {
  if (event->type() == detail::FrameChangedEvent()) {
    centring.FrameMayHaveChanged(*this);
    return true;
  }
  const bool handled = QWidget::event(event);
  // Qt flushes the frame in the pass that paints it: a pass queued now comes after.
  if (event->type() == QEvent::Paint && afterFirstFrame) {
    QTimer::singleShot(0, this, [this] { RunAfterFirstFrame(); });
  }
  // Qt has just written the caption to the new native window.
  if (event->type() == QEvent::WinIdChange) detail::KeepEmptyCaptionEmpty(*this);
  return handled;
}

void detail::FormWindow::RunAfterFirstFrame() {
  if (!afterFirstFrame || !isVisible()) return;
  const std::function<void()> handler = std::move(afterFirstFrame);
  afterFirstFrame = nullptr;
  RunHandler(handler);
}

void detail::FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_.Close();
}

void detail::FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) centring.FrameMayHaveChanged(*this);
  // Sent after Qt has passed the new caption on to the window system.
  if (event->type() == QEvent::WindowTitleChange) detail::KeepEmptyCaptionEmpty(*this);
}

void detail::FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  centring.Moved(*this, event->spontaneous());
}

Form::Form(const char* name, int clientWidth, int clientHeight) : impl_(std::make_unique<Impl>()) {
  impl_->window = std::make_unique<detail::FormWindow>(*this);
  QWidget& window = *impl_->window;
  window.setObjectName(QString::fromLatin1(name));
  impl_->caption = name;
  window.setWindowTitle(QString::fromLatin1(name));
  // A caption bar with the system menu, minimise and close; no maximise, no resizing.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window.setFixedSize(clientWidth, clientHeight);
  // The controls are made in the font that every window gives them: made in
  // another, each would be measured and laid out again when it changes.
  window.setFont(detail::PixelFont(kWindowFont, kControlFontHeight));
  Application::Instance().Register(this);
}

Form::~Form() {
  Application::Instance().Unregister(this);
  impl_->window.reset();
}

detail::FormWindow& Form::Handle() const { return *impl_->window; }

std::string Form::Caption() const { return impl_->caption; }

void Form::SetCaption(const std::string& ansi) {
  impl_->caption = ansi;
  impl_->window->setWindowTitle(detail::StartOf(ansi, detail::kLongestShownLine));
}

void Form::SetFont(const std::string& family, int pixelHeight) {
  impl_->window->setFont(detail::PixelFont(family, pixelHeight));
}

void Form::Show() {
  detail::FormWindow& window = *impl_->window;
  if (window.isVisible()) return;
  if (impl_->centrePending) {
    // The platform window knows the frame it will get once it exists.
    window.winId();
    window.centring.Place(window);
  } else {
    window.centring.ComeBack(window);
  }
  window.show();
  if (impl_->centrePending) {
    // Some platforms report the frame only once the window is up, and a
    // window manager adds it later still: the centring follows it.
    window.centring.Place(window);
    impl_->centrePending = false;
  }
  window.raise();
  Activate(window);
  // Qt activates asynchronously, or not at all without a window manager.
  Application::Instance().impl_->BroughtUp(*this);
}

void Form::Hide() {
  detail::FormWindow& window = *impl_->window;
  if (!window.isVisible()) return;
  window.hide();
  window.centring.Stop();
  Application::Instance().impl_->Forget(*this);
}

void Form::Close() {
  if (OnClose && !detail::RunHandler(OnClose)) return;
  Hide();
  if (Application::Instance().MainForm() == this) Application::Instance().impl_->EndMessageLoop();
}

void Form::CentreOnDesktop() {
  impl_->centrePending = true;
  detail::FormWindow& window = *impl_->window;
  if (!window.isVisible()) return;
  window.centring.Place(window);
  impl_->centrePending = false;
  window.raise();
  Activate(window);
  Application::Instance().impl_->BroughtUp(*this);
}

void Form::BringToFront() {
  detail::FormWindow& window = *impl_->window;
  if (!window.isVisible()) return;
  window.raise();
  Activate(window);
  Application::Instance().impl_->BroughtUp(*this);
}

void Form::AfterFirstFrame(std::function<void()> handler) { impl_->window->afterFirstFrame = std::move(handler); }

void Form::PlaceBeside(const Form& other) {
  constexpr int kGap = 8;
  detail::FormWindow& window = *impl_->window;
  const QRect beside = other.impl_->window->frameGeometry();
  const QRect screen = other.impl_->window->screen()->availableGeometry();
  // The platform window knows the frame it will get once it exists.
  window.winId();
  const int width = window.frameGeometry().width();
  const int right = beside.right() + 1 + kGap;
  const int left = beside.left() - kGap - width;
  QPoint at(right, beside.top());
  if (right + width > screen.right() + 1) {
    // With no room on either side it covers as little of the other as the screen allows.
    if (left >= screen.left()) {
      at.setX(left);
    } else if (beside.left() - screen.left() > screen.right() - beside.right()) {
      at.setX(screen.left());
    } else {
      at.setX(screen.right() + 1 - width);
    }
  }
  impl_->centrePending = false;
  window.centring.Stop();
  window.move(at);
}

bool Form::Visible() const { return impl_->window->isVisible(); }

void Form::FocusNoControl() { impl_->window->setFocus(Qt::OtherFocusReason); }

void Form::SetTabOrder(std::initializer_list<Control*> order) {
  QSet<QWidget*> listed;
  for (Control* control : order) {
    control->SetTabStop(true);
    listed.insert(detail::WidgetOf(*control));
  }
  for (QWidget* child : impl_->window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!listed.contains(child)) child->setFocusPolicy(Qt::FocusPolicy(child->focusPolicy() & ~Qt::TabFocus));
  }
  QWidget* previous = nullptr;
  for (Control* control : order) {
    if (previous != nullptr) QWidget::setTabOrder(previous, detail::WidgetOf(*control));
    previous = detail::WidgetOf(*control);
  }
}

}  // namespace tk
