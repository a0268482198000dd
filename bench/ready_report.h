#pragma once

// How a measured program tells the launcher that its start-up is done: one
// line on standard output, flushed at once so that the launcher sees it then.

#include <cstdio>

namespace talevorn::bench {

inline void ReportReady() {
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
}

}  // namespace talevorn::bench
