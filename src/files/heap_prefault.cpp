#include "files/heap_prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace talevorn {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
// Below this, the faults saved (about 3 microseconds a page) do not pay for
// the calls.
constexpr std::uint64_t kLeastWorthBytes = kMiB / 4;
// Well below the 32 MiB up to which glibc raises its threshold for blocks
// of their own mapping (see PrefaultHeap).
constexpr std::uint64_t kMostBytes = 16 * kMiB;
// The least the writer's lines take: "0" CR LF, and CR LF after a text.
constexpr std::uint64_t kLeastNumberLine = 3;
constexpr std::uint64_t kLeastTextEnd = 2;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Once the heap was readied, the texts read hold buffers that the next
// reads reuse. Reads take the one StoryFile handle in turn.
bool readied = false;

std::uintptr_t Up(std::uintptr_t at, std::uintptr_t unit) { return (at + unit - 1) / unit * unit; }
std::uintptr_t Down(std::uintptr_t at, std::uintptr_t unit) { return at / unit * unit; }

void Advise(std::uintptr_t from, std::uintptr_t to, int advice) {
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, advice);
}

void PrefaultHeap(std::size_t bytes) {
  // glibc gives a block this large a mapping of its own and, once it is
  // freed, raises its threshold for such blocks to its size and the one for
  // trimming the heap's top to twice that: the block after it then comes
  // from the heap's top, and stays there once freed, for the texts to take.
  // The thresholds stay raised for the rest of the process, as they would
  // after any block that large. Through a volatile pointer, or the compiler
  // drops the pair.
  void* volatile raising = std::malloc(bytes + kMiB);
  std::free(raising);
  void* const block = std::malloc(bytes);
  if (block == nullptr) return;
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const auto end = start + bytes;
  // Huge pages where whole ones fit: mapping 2 MiB so takes a fifth of the
  // time its 512 small pages take (0.25 against 1.4 ms here), unless the
  // memory is new to a virtual machine.
  Advise(Up(start, kHugePage), Down(end, kHugePage), MADV_HUGEPAGE);
  // Then every whole page, written as the texts will write them: one call
  // instead of a fault each.
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  Advise(Up(start, page), Down(end, page), MADV_POPULATE_WRITE);
  std::free(block);
}

}  // namespace

TextHeap::TextHeap(std::uint64_t fileBytes, std::int32_t events, int textsPerEvent, int numbersPerEvent) noexcept {
  if (events <= 0 || readied) return;
  const auto perEvent = static_cast<std::uint64_t>(numbersPerEvent) * kLeastNumberLine +
                        static_cast<std::uint64_t>(textsPerEvent) * kLeastTextEnd;
  const std::uint64_t others = static_cast<std::uint64_t>(events) * perEvent;
  if (fileBytes <= others) return;
  const std::uint64_t texts = std::min(fileBytes - others, kMostBytes);
  if (texts < kLeastWorthBytes) return;
  PrefaultHeap(static_cast<std::size_t>(texts));
  readied = true;
  prefaulted_ = true;
}

TextHeap::~TextHeap() {
#ifdef __GLIBC__
  // What the texts did not take of the heap's top, which glibc keeps mapped
  // up to the raised trim threshold.
  if (prefaulted_) ::malloc_trim(0);
#endif
}

}  // namespace talevorn
