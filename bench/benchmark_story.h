#pragma once

// The full story that benchmarks measure: all 10000 events, each with a text
// of about 200 bytes, eight captions of about 30 and all 40 numbers set.

#include <cstddef>
#include <cstdint>
#include <string>

namespace talevorn::bench {

// A text of exactly length bytes of Windows-1250 words (Polish letters
// included) and blanks, one paragraph, different for each seed.
std::string BenchmarkText(std::uint32_t seed, std::size_t length);

// Fills the story tables and sets EventCount to 10000.
void FillBenchmarkStory();

}  // namespace talevorn::bench
