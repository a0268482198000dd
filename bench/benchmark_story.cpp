/*
 * Builds the same story on each run, since texts, links and conditions come from event and option
 * numbers by fixed arithmetic, and leaves it in the shared story tables.
 */
#include "benchmark_story.h"

#include <string>

#include "model/story.h"

namespace talevorn::bench {
namespace {

// Windows-1250 words with the Polish letters, so texts hold bytes above 0x7F.
constexpr const char* kWords[] = {
    "las",   "ciemny", "\xbf\xf3\xb3ty", "zamek", "drzwi", "skrzynia", "\x9cwieca", "droga",
    "rzeka", "most",   "g\xf3ry",        "cie\xf1", "klucz", "wie\xbf\x61", "stra\xbfnik", "ogie\xf1",
};
constexpr std::size_t kWordCount = sizeof kWords / sizeof kWords[0];

}  // namespace

std::string BenchmarkText(std::uint32_t seed, std::size_t length) {
  std::string text;
  text.reserve(length + 16);
  while (text.size() < length) {
    // Unsigned overflow wraps harmlessly; the word is picked from bit 16 up because the low bits
    // of such a generator repeat in short cycles.
    seed = seed * 1664525u + 1013904223u;
    text += kWords[(seed >> 16) % kWordCount];
    text += ' ';
  }
  // The last word or blank may overshoot, so this cut can fall inside a word.
  text.resize(length);
  return text;
}

void FillBenchmarkStory() {
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    const auto seed = static_cast<std::uint32_t>(e);
    EventTexts(e, 0) = BenchmarkText(seed, 190 + e % 21);
    for (int o = 1; o <= kOptions; ++o) {
      EventTexts(e, o) = BenchmarkText(seed * 9 + static_cast<std::uint32_t>(o), 25 + (e + o) % 11);
      // The remainder plus 1 keeps every number within 1 to kEventsStored: of 10000 events, e =
      // 9999 with o = 1 targets event 1.
      EventNumbers(e, o, TrueEvent1) = (e * 7 + o) % kEventsStored + 1;
      EventNumbers(e, o, TrueEvent2) = (e * 13 + o) % kEventsStored + 1;
      EventNumbers(e, o, TrueEvent3) = (e * 17 + o) % kEventsStored + 1;
      EventNumbers(e, o, FalseEvent) = (e * 19 + o) % kEventsStored + 1;
      EventNumbers(e, o, TargetEvent) = (e + o) % kEventsStored + 1;
    }
  }
  EventCount = kEventsStored;
}

}  // namespace talevorn::bench
