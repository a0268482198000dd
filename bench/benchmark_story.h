#pragma once

// The full story that benchmarks measure: all 10000 events, each with a text
// of about 200 bytes, eight captions of about 30 and all 40 numbers set.

namespace talevorn::bench {

// Fills the story tables and sets EventCount to 10000.
void FillBenchmarkStory();

}  // namespace talevorn::bench
