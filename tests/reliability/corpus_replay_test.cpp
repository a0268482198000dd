// Every input in the fuzzers' committed corpora, a finding's input among
// them once it is added there, goes through the fuzzers' own checks in the
// ordinary build, so that a fixed fault stays fixed without clang.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "input_checks.h"

namespace talevorn {
namespace {

struct Corpus {
  const char* folder;
  void (*check)(std::string_view);
};

// Every target of fuzz/targets.txt.
const Corpus kCorpora[] = {
#include "fuzz_targets.inc"
};

void PrintTo(const Corpus& corpus, std::ostream* out) { *out << corpus.folder; }

class CorpusReplay : public ::testing::TestWithParam<Corpus> {};

TEST_P(CorpusReplay, EveryInputKeepsTheInvariants) {
  const std::filesystem::path folder = std::filesystem::path(TALEVORN_FUZZ_CORPUS) / GetParam().folder;
  std::vector<std::filesystem::path> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "no inputs in " << folder;
  for (const std::filesystem::path& input : inputs) {
    // A broken invariant stops the process; the last name printed is the input.
    std::cerr << "input " << input.filename().string() << "\n";
    std::ifstream in(input, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GetParam().check(bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, CorpusReplay, ::testing::ValuesIn(kCorpora),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace talevorn
