#pragma once

// How a measured program tells the launcher that its start-up is done: one
// line on standard output, "ready" and any figures of its own, flushed at
// once so that the launcher sees it then.

#include <cstdio>
#include <string>

namespace talevorn::bench {

inline void ReportReady(const std::string& figures = "") {
  std::fputs(("ready" + (figures.empty() ? "" : " " + figures) + "\n").c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace talevorn::bench
