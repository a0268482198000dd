/*
 * Searches the plays breadth first, where a state is an event plus a bit mask of the happened
 * events that conditions ask about. Compile reduces options to bit tests, Run expands states in
 * the order they were added, and Add drops duplicates through a hash table. State s is entry s of
 * event_, parent_, depth_ and option_ and the words_ words from s * words_ in masks_, so these
 * must grow together. Compile has to precede Run, which relies on its bits, words_ and open_.
 */
#include "check/play_search.h"

#include <algorithm>

#include "engine/engine.h"
#include "model/story.h"

namespace talevorn::check {
namespace {

constexpr std::array kTrueFields{TrueEvent1, TrueEvent2, TrueEvent3};
// Room for the happened sets at most: many condition events make each set
// long, and then fewer states fit.
constexpr std::size_t kMaskBytes = std::size_t{64} << 20;

bool Has(const std::uint64_t* mask, int bit) { return (mask[bit / 64] >> (bit % 64) & 1u) != 0; }

}  // namespace

PlaySearch::PlaySearch(const Reachability& fast, std::size_t budget, std::int32_t goal)
    : bit_(kEventsStored + 1, -1),
      compiled_(kEventsStored + 1, -1),
      first_(kEventsStored + 1, -1),
      offered_(kEventsStored + 1) {
  Compile(fast);
  // With 10 words a state takes 80 bytes, so at most 838860 states fit. The test for zero words
  // also avoids a division by zero.
  if (words_ > 0) budget = std::min(budget, kMaskBytes / (words_ * sizeof(std::uint64_t)));
  Run(budget, goal);
}

void PlaySearch::Compile(const Reachability& fast) {
  // An event that has always happened where the option is tested (the event
  // itself, event 1) or never can (one the fast pass does not reach) needs
  // no bit: its condition is decided once here.
  auto settled = [](std::int32_t e, std::int32_t c) { return c == e || c == engine::kStartEvent; };
  int bits = 0;
  auto bitOf = [&](std::int32_t c) {
    // Bits are given on first use, so an event no condition asks about gets none, and states
    // differing only in such events count as one.
    if (bit_[c] < 0) bit_[c] = bits++;
    return bit_[c];
  };
  for (std::int32_t e = 1; e <= kEventsStored; ++e) {
    if (!fast.reached[e]) continue;
    // open_ counts the reached events and possible options the search has yet to confirm; at zero,
    // Run can stop early.
    ++open_;
    compiled_[e] = static_cast<std::int32_t>(options_.size());
    auto& options = options_.emplace_back();
    for (int k = 1; k <= kOptions; ++k) {
      if (!fast.possible[e][k]) continue;
      ++open_;
      Compiled& option = options[k];
      option.possible = true;
      option.target = engine::Target(e, k);
      std::size_t r = 0;
      for (int field : kTrueFields) {
        const std::int32_t t = EventNumbers(e, k, field);
        // A possible option requires only events that may happen.
        if (t != 0 && !settled(e, t)) option.required[r++] = bitOf(t);
      }
      const std::int32_t excluded = EventNumbers(e, k, FalseEvent);
      if (IsStoredEvent(excluded) && fast.reached[excluded]) option.excluded = bitOf(excluded);
    }
  }
  // Event 1 is met at the start.
  --open_;
  // Rounded up to whole words: 65 bits take 2 words, and no bits take none.
  words_ = (static_cast<std::size_t>(bits) + 63) / 64;
}

bool PlaySearch::Holds(const Compiled& option, std::size_t state) const {
  const std::uint64_t* mask = masks_.data() + state * words_;
  for (const int bit : option.required) {
    if (bit >= 0 && !Has(mask, bit)) return false;
  }
  return option.excluded < 0 || !Has(mask, option.excluded);
}

// Different states may share a hash, so Add still compares the event and the whole mask.
std::size_t PlaySearch::Hash(std::int32_t e, const std::uint64_t* mask) const {
  std::uint64_t h = static_cast<std::uint64_t>(e) * 0x9E3779B97F4A7C15u;
  for (std::size_t w = 0; w < words_; ++w) {
    h ^= mask[w] + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2);
  }
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9u;
  h ^= h >> 29;
  return static_cast<std::size_t>(h);
}

void PlaySearch::Grow() {
  // The size starts at 1024 and doubles, staying a power of two, which lets "& mask" wrap the
  // index. Every state is placed again because its slot depends on the size.
  std::vector<std::int32_t> table(std::max<std::size_t>(1024, table_.size() * 2), -1);
  const std::size_t mask = table.size() - 1;
  for (std::size_t s = 0; s < event_.size(); ++s) {
    std::size_t slot = Hash(event_[s], masks_.data() + s * words_) & mask;
    while (table[slot] >= 0) slot = (slot + 1) & mask;
    table[slot] = static_cast<std::int32_t>(s);
  }
  table_ = std::move(table);
}

// Returns true for a state already known as well as for a new one; false means only that the
// budget has no room. The mask must not point into masks_, which the insert below may reallocate.
bool PlaySearch::Add(std::int32_t e, const std::uint64_t* mask, std::int32_t parent, int option,
                     std::size_t budget) {
  // Keeps the table at most half full, so probing always meets an empty slot. A table of 1024
  // grows before state 513 is added.
  if (2 * (event_.size() + 1) > table_.size()) Grow();
  const std::size_t wrap = table_.size() - 1;
  std::size_t slot = Hash(e, mask) & wrap;
  for (; table_[slot] >= 0; slot = (slot + 1) & wrap) {
    const auto s = static_cast<std::size_t>(table_[slot]);
    if (event_[s] == e && std::equal(mask, mask + words_, masks_.data() + s * words_)) return true;
  }
  if (event_.size() >= budget) return false;
  table_[slot] = static_cast<std::int32_t>(event_.size());
  // States arrive in order of depth, so the first one for an event ends a shortest path to it.
  if (first_[e] < 0) {
    first_[e] = static_cast<std::int32_t>(event_.size());
    // The start state has no parent, and Compile has already taken its event off the count.
    if (parent >= 0) --open_;
  }
  event_.push_back(e);
  parent_.push_back(parent);
  depth_.push_back(parent < 0 ? 1 : depth_[static_cast<std::size_t>(parent)] + 1);
  option_.push_back(static_cast<std::uint8_t>(option));
  masks_.insert(masks_.end(), mask, mask + words_);
  return true;
}

void PlaySearch::Run(std::size_t budget, std::int32_t goal) {
  std::vector<std::uint64_t> next(words_, 0);
  Add(engine::kStartEvent, next.data(), -1, 0, budget);
  if (goal == engine::kStartEvent) return;
  for (std::size_t s = 0; s < event_.size(); ++s) {
    // Leaving here still sets complete_, since nothing remains to be found; the returns for the
    // goal or a spent budget do not.
    if (open_ == 0) break;
    const std::int32_t e = event_[s];
    const auto& options = options_[static_cast<std::size_t>(compiled_[e])];
    for (int k = 1; k <= kOptions; ++k) {
      const Compiled& option = options[k];
      if (!option.possible || !Holds(option, s)) continue;
      if (!offered_[e][k]) {
        offered_[e][k] = true;
        --open_;
      }
      const std::int32_t target = option.target;
      if (target == 0) continue;
      std::copy_n(masks_.data() + s * words_, words_, next.begin());
      // The target counts as happened on arrival, before its own options are tested. Bit 70 is bit
      // 6 of word 1.
      if (bit_[target] >= 0) next[bit_[target] / 64] |= std::uint64_t{1} << (bit_[target] % 64);
      if (!Add(target, next.data(), static_cast<std::int32_t>(s), k, budget)) return;
      if (goal != 0 && Reached(goal)) return;
    }
  }
  complete_ = true;
}

std::vector<Step> PlaySearch::Path(std::int32_t e) const {
  std::vector<Step> path;
  int option = 0;
  for (std::int32_t s = first_[e]; s >= 0; s = parent_[static_cast<std::size_t>(s)]) {
    path.push_back({event_[static_cast<std::size_t>(s)], option});
    // A state stores the option that led into it, but a Step needs the one taken from its event,
    // so the option is carried to the next entry. Going from event 1 by option 3 to event 5 gives
    // {1, 3}, {5, 0}.
    option = option_[static_cast<std::size_t>(s)];
  }
  std::reverse(path.begin(), path.end());
  return path;
}

int PlaySearch::PathLength(std::int32_t e) const {
  // The length counts events including the start, so event 1 has length 1; 0 means not reached.
  return first_[e] < 0 ? 0 : depth_[static_cast<std::size_t>(first_[e])];
}

}  // namespace talevorn::check
