/*
 * Ignores two signals process-wide, so one call at startup covers writes from every thread.
 */
#include "files/write_signals.h"

#include <csignal>

namespace talevorn {

void IgnoreWriteSignals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace talevorn
