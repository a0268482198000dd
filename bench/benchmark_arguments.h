#pragma once
// The command line of a benchmark program that also starts Qt: Google
// Benchmark takes its own options, and each operation runs a set time unless
// the caller chose one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace talevorn::bench {

// Returns what is left for Qt, ending in a null pointer, and its number in
// `count`, which must live as long as the application. `defaultMinTime` is
// an option such as "--benchmark_min_time=0.5" and must live as long too.
inline std::vector<char*> TakeBenchmarkArguments(int argc, char** argv, char* defaultMinTime, int& count) {
  std::vector<char*> arguments(argv, argv + argc);
  const auto setsMinTime = [](const char* a) { return std::string_view(a).starts_with("--benchmark_min_time"); };
  if (std::none_of(argv, argv + argc, setsMinTime)) arguments.push_back(defaultMinTime);
  count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  return arguments;
}

}  // namespace talevorn::bench
