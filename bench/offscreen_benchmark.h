#pragma once
// A benchmark program of the windows: Google Benchmark's options taken, Qt
// on its offscreen platform (unless the caller chose another), its warnings
// about that platform quiet, and message boxes recorded instead of shown.

#include <QByteArray>
#include <QtGlobal>

#include <vector>

#include "benchmark_arguments.h"
#include "toolkit/application.h"
#include "toolkit/testing/dialog_seam.h"
#include "toolkit/testing/quiet_offscreen.h"

namespace talevorn::bench {

class OffscreenBenchmark {
 public:
  // `defaultMinTime` as for TakeBenchmarkArguments, and it must live as long.
  OffscreenBenchmark(int argc, char** argv, char* defaultMinTime)
      : arguments_(Arguments(argc, argv, defaultMinTime, count_)), application_(count_, arguments_.data()) {
    tk::testing::RecordBoxes(true);
  }

 private:
  static std::vector<char*> Arguments(int argc, char** argv, char* defaultMinTime, int& count) {
    std::vector<char*> arguments = TakeBenchmarkArguments(argc, argv, defaultMinTime, count);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    tk::testing::QuietOffscreenWarnings();
    return arguments;
  }

  int count_ = 0;
  std::vector<char*> arguments_;
  tk::Application application_;
};

}  // namespace talevorn::bench
