#include "toolkit/application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QPixmap>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/messages.h"
#include "toolkit/qt/application_impl.h"
#include "toolkit/qt/dispatch.h"
#include "toolkit/qt/field_frames.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/program_title.h"
#include "toolkit/qt/x11_window.h"
#include "toolkit/window_font.h"

namespace tk {
namespace {

Application* instance = nullptr;

// The program keeps nothing between runs, but Qt's own dialogs keep their
// history, last folder and view in QSettings (QtProject.conf under the
// user's configuration folder) and read them back. Qt's settings are sent
// into Qt's read-only resources, where no file can be created or found, so
// nothing is read or written. The program's own files never go through
// QSettings' default paths.
void KeepNoQtSettings() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, QStringLiteral(":/talevorn/no-settings"));
  }
}

// Sees every window activation and every user input of the program.
class ActivationWatch : public QObject {
 public:
  ActivationWatch(std::function<void(QObject*)> activated, std::function<void(QObject*, bool)> input)
      : activated_(std::move(activated)), input_(std::move(input)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
        activated_(watched);
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
        input_(watched, true);
        break;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        input_(watched, false);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void(QObject*)> activated_;
  std::function<void(QObject*, bool)> input_;
};

// Qt ends a program whose platform cannot start with a fatal message that
// suggests reinstalling, after warnings about the display. While the
// application object is made, Qt's messages are held back: a fatal one
// gives way to the program's own line and its exit status, and the others
// come out once the object is made.
class StartMessages {
 public:
  explicit StartMessages(std::string noDisplayLine) {
    noDisplayLine_ = std::move(noDisplayLine);
    previous_ = qInstallMessageHandler(&Hold);
  }
  ~StartMessages() {
    qInstallMessageHandler(previous_);
    for (const Held& message : held_) previous_(message.type, message.context(), message.text);
    held_.clear();
  }
  StartMessages(const StartMessages&) = delete;
  StartMessages& operator=(const StartMessages&) = delete;

 private:
  struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
    QMessageLogContext context() const {
      return {file.constData(), line, function.constData(), category.constData()};
    }
  };

  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", noDisplayLine_.c_str());
      std::fflush(stderr);
      std::_Exit(kExitNoDisplay);
    }
    held_.push_back({type, context.file, context.function, context.category, context.line, text});
  }

  static inline std::string noDisplayLine_;
  static inline QtMessageHandler previous_ = nullptr;
  static inline std::vector<Held> held_;
};

}  // namespace

void Application::Impl::Activated(Form& form) {
  if (lastActive == &form) return;
  lastActive = &form;
  if (form.OnActivate) Dispatch(form.OnActivate);
}

Form* Application::Impl::FormOf(const QObject* window) const {
  const auto form =
      std::find_if(forms.begin(), forms.end(), [window](Form* f) { return detail::WindowOf(*f) == window; });
  return form == forms.end() ? nullptr : *form;
}

void Application::Impl::CheckActivation() {
  if (!checkPending) return;
  checkPending = false;
  QWidget* active = QApplication::activeWindow();
  if (Form* form = FormOf(active); form != nullptr && active->isVisible()) Activated(*form);
}

void Application::Impl::UserInput(QObject* target, bool press) {
  CheckActivation();
  // A press into a form moves the user into it, whether the window system
  // reports the activation before the press or after it.
  const auto* widget = qobject_cast<QWidget*>(target);
  if (!press || widget == nullptr) return;
  if (Form* form = FormOf(widget->window()); form != nullptr && widget->window()->isVisible()) Activated(*form);
}

void Application::Impl::BroughtUp(Form& form) {
  checkPending = false;
  Activated(form);
}

void Application::Impl::Forget(Form& form) {
  if (lastActive == &form) lastActive = nullptr;
}

void Application::Impl::EndMessageLoop() {
  endRequested = true;
  // Called with no loop running, QCoreApplication::exit would make every
  // later modal dialog return at once.
  if (running) QCoreApplication::exit(0);
}

Application::Application(int& argc, char** argv, std::string noDisplayLine) : impl_(std::make_unique<Impl>()) {
  if (instance != nullptr) throw std::logic_error("tk::Application created twice");
  KeepNoQtSettings();
  {
    const StartMessages held(std::move(noDisplayLine));
    impl_->qt = std::make_unique<QApplication>(argc, argv);
  }
  instance = this;
  // The program's own texts are Polish everywhere, so Qt's are too, whatever the locale.
  if (impl_->qtTexts.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&impl_->qtTexts);
  // Only the main form's close ends the program; hidden forms and closed
  // dialogs never do.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  QFont::insertSubstitution(QString::fromLatin1(kWindowFont), QStringLiteral("Liberation Sans"));
  // The style Qt chose, with the fields' frames drawn once and copied.
  QApplication::setStyle(new detail::FieldFrames(QStyleFactory::create(QApplication::style()->name())));

  // Window systems queue activations: a form shown and then another in one
  // handler leaves both queued. The rule waits until they are all in and
  // then looks at the form that ended up active, and it runs before any user
  // input that came after them.
  Impl* impl = impl_.get();
  const auto activated = [impl](QObject* watched) {
    if (impl->FormOf(watched) == nullptr || impl->checkPending) return;
    impl->checkPending = true;
    QMetaObject::invokeMethod(impl->activationWatch.get(), [impl] { impl->CheckActivation(); }, Qt::QueuedConnection);
  };
  impl_->activationWatch = std::make_unique<ActivationWatch>(
      activated, [impl](QObject* target, bool press) { impl->UserInput(target, press); });
  impl_->qt->installEventFilter(impl_->activationWatch.get());
  detail::WatchFrames(*impl_->activationWatch);
}

Application::~Application() {
  QCoreApplication::removeTranslator(&impl_->qtTexts);
  impl_->qt->removeEventFilter(impl_->activationWatch.get());
  impl_->activationWatch.reset();
  impl_->qt.reset();
  instance = nullptr;
}

Application& Application::Instance() {
  if (instance == nullptr) throw std::logic_error("no tk::Application");
  return *instance;
}

const std::string& Application::Title() const { return detail::ProgramTitle(); }

Form* Application::MainForm() const { return impl_->mainForm; }

int Application::Run() {
  if (impl_->mainForm == nullptr) return 0;
  impl_->endRequested = false;
  impl_->mainForm->CentreOnDesktop();
  impl_->mainForm->Show();
  // The main form's first activation handler may already have closed it.
  if (!impl_->endRequested) {
    impl_->running = true;
    QApplication::exec();
    impl_->running = false;
  }
  return 0;
}

void Application::Post(std::function<void()> handler) {
  QMetaObject::invokeMethod(
      impl_->qt.get(), [handler = std::move(handler)] { Dispatch(handler); }, Qt::QueuedConnection);
}

void Application::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Application::SetIcon(const char* const* xpm) { QApplication::setWindowIcon(QIcon(QPixmap(xpm))); }

void Application::Register(Form* form) {
  impl_->forms.push_back(form);
  if (impl_->mainForm == nullptr) impl_->mainForm = form;
}

void Application::Unregister(Form* form) {
  std::erase(impl_->forms, form);
  impl_->Forget(*form);
  if (impl_->mainForm == form) impl_->mainForm = nullptr;
}

}  // namespace tk
