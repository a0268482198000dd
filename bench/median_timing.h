#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "figure_report.h"

namespace talevorn::bench {

// Times each iteration's operation for Google Benchmark and keeps the times,
// so that the figures take their median: a flush to the disk or a pause of
// the machine that falls into one iteration moves the mean, not the median.
class Timing {
 public:
  static constexpr std::size_t kKeptTimes = 100000;

  explicit Timing(benchmark::State& state) : state_(state) {}
  Timing(const Timing&) = delete;
  Timing& operator=(const Timing&) = delete;
  ~Timing() {
    if (seconds_.empty()) return;
    const auto middle = seconds_.begin() + static_cast<std::ptrdiff_t>(seconds_.size() / 2);
    std::nth_element(seconds_.begin(), middle, seconds_.end());
    state_.counters[kMedianCounter] = *middle * 1e3;
  }

  template <typename Operation>
  void operator()(Operation&& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state_.SetIterationTime(seconds);
    // An operation of nanoseconds runs millions of times; the first ones tell its median.
    if (seconds_.size() < kKeptTimes) seconds_.push_back(seconds);
  }

 private:
  benchmark::State& state_;
  std::vector<double> seconds_;
};

}  // namespace talevorn::bench
