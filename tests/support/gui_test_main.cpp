#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "toolkit/application.h"
#include "toolkit/testing/dialog_seam.h"

namespace {

QtMessageHandler qtDefault = nullptr;

// The offscreen platform warns at every raise() and size hint of a window;
// those lines would bury what a failing test has to say.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (qtDefault != nullptr) qtDefault(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest sets the platform; this lets the test list be read at build time
  // and the program be run by hand without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  qtDefault = qInstallMessageHandler(QuietOffscreen);
  tk::Application application(argc, argv);
  // A box shown for real would wait for a user; a test that wants one turns this off.
  tk::testing::RecordBoxes(true);
  return RUN_ALL_TESTS();
}
