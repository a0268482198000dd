/*
 * Installs a Qt message handler that drops one kind of warning and hands the rest to the handler
 * that was there before.
 */
#include "toolkit/testing/quiet_offscreen.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace tk::testing {
namespace {

QtMessageHandler passedOn = nullptr;

// Both the type and the opening words must match, so other warnings still get through.
void DropOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (passedOn != nullptr) {
    passedOn(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

void QuietOffscreenWarnings() { passedOn = qInstallMessageHandler(DropOffscreenWarnings); }

}  // namespace tk::testing
