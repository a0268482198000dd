#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "toolkit/application.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/quiet_offscreen.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // CTest sets the platform; this lets the test list be read at build time
  // and the program be run by hand without a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  tk::testing::QuietOffscreenWarnings();
  tk::Application application(argc, argv);
  // A box shown for real would wait for a user; a test that wants one turns this off.
  tk::testing::RecordBoxes(true);
  return RUN_ALL_TESTS();
}
