#pragma once

#include <cstdint>

namespace talevorn {

// Readies the heap for the first read of a story's texts into EventTexts.
// Each text longer than a string holds in itself is an allocation of its
// own, and the 90000 of a full story take a fresh heap's pages one fault at
// a time. As long as it lives, the heap's top holds, mapped at once, as
// much as the texts can take: the file's size less what its other lines
// take at least, for the events' texts and numbers. It does nothing for a
// file too small to pay, for no events, or once the heap was readied in
// this process (the texts then read keep their buffers for the next). Only
// a hint to the allocator and the kernel: either may leave the heap as it
// was.
class TextHeap {
 public:
  TextHeap(std::uint64_t fileBytes, std::int32_t events, int textsPerEvent, int numbersPerEvent) noexcept;
  TextHeap(const TextHeap&) = delete;
  TextHeap& operator=(const TextHeap&) = delete;
  // Gives back what the texts did not take.
  ~TextHeap();

 private:
  bool prefaulted_ = false;
};

}  // namespace talevorn
