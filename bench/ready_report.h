#pragma once

// How a measured program tells the launcher that its start-up is done: one
// line on standard output, "ready" and any figures of its own, flushed at
// once so that the launcher sees it then. The program then gives up the
// processor: pinned to the launcher's one processor, it would otherwise go
// on to its end for the rest of its time slice (milliseconds) before the
// launcher could read the line and note the time.

#include <sched.h>

#include <cstdio>
#include <string>

namespace talevorn::bench {

inline void ReportReady(const std::string& figures = "") {
  std::fputs(("ready" + (figures.empty() ? "" : " " + figures) + "\n").c_str(), stdout);
  std::fflush(stdout);
  ::sched_yield();
}

}  // namespace talevorn::bench
