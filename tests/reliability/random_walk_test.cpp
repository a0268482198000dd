// A long random walk through the three windows. WALK_SEED and WALK_ACTIONS
// choose the walk; a failure prints both and the last actions, so that the
// same walk can be run again:
//
//   WALK_SEED=7 WALK_ACTIONS=200000 build/tests/reliability/reliability_walk_test

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "program_under_test.h"
#include "random_walk.h"
#include "scratch_folder.h"

namespace talevorn {
namespace {

constexpr std::uint64_t kDefaultSeed = 20251222;
constexpr long kDefaultActions = 20000;

template <typename Number>
Number FromEnvironment(const char* name, Number fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<Number>(std::stoull(value)) : fallback;
}

TEST(RandomWalk, EveryActionKeepsTheInvariants) {
  const auto seed = FromEnvironment<std::uint64_t>("WALK_SEED", kDefaultSeed);
  const auto actions = FromEnvironment<long>("WALK_ACTIONS", kDefaultActions);
  const testing::ScratchFolder scratch;
  const std::filesystem::path folder = scratch.path();
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);

  testing::StartWithEditorShown();
  testing::RandomWalk walk(seed, folder);
  long done = 0;
  while (done < actions && !::testing::Test::HasFailure()) {
    walk.Step();
    ++done;
  }
  if (::testing::Test::HasFailure()) {
    ADD_FAILURE() << "the walk failed at action " << done << "; run it again with WALK_SEED=" << seed
                  << " WALK_ACTIONS=" << done << "\nlast actions:\n"
                  << walk.Recent();
  }
  std::cout << "random walk: seed " << seed << ", " << done << " actions:";
  for (const auto& [name, count] : walk.Counts()) std::cout << " " << name << " " << count << ";";
  std::cout << "\n";

  testing::EndProgram();
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace talevorn
