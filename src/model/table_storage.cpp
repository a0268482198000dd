#include "model/table_storage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace talevorn::detail {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

std::uintptr_t PageSize() { return static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE)); }
std::uintptr_t Up(std::uintptr_t at, std::uintptr_t unit) { return (at + unit - 1) / unit * unit; }
std::uintptr_t Down(std::uintptr_t at, std::uintptr_t unit) { return at / unit * unit; }
void* Address(std::uintptr_t at) { return reinterpret_cast<void*>(at); }

void Unmap(std::uintptr_t from, std::uintptr_t to) {
  if (to > from) ::munmap(Address(from), to - from);
}

}  // namespace

void* MapTableStorage(std::size_t bytes) {
  // Mapped with room to start on a 2 MiB boundary; the rest is unmapped at
  // once, and was never touched.
  const std::uintptr_t page = PageSize();
  const std::uintptr_t size = Up(bytes, page);
  void* const mapped = ::mmap(nullptr, size + kHugePage - page, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto from = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = Up(from, kHugePage);
  Unmap(from, start);
  Unmap(start + size, from + size + kHugePage - page);
  // A table of the full story is megabytes: a huge page on each whole 2 MiB
  // of it (a fifth of the time of its 512 small pages, unless the memory is
  // new to a virtual machine; none on a part, which would map memory the
  // table does not use), then all its pages in one call rather than a fault
  // each. Both only hints: a kernel before 5.14 refuses the second, and the
  // pages come one fault at a time.
  const std::uintptr_t wholeEnd = Down(start + bytes, kHugePage);
  if (wholeEnd > start) ::madvise(Address(start), wholeEnd - start, MADV_HUGEPAGE);
  ::madvise(Address(start), size, MADV_POPULATE_WRITE);
  return Address(start);
}

void UnmapTableStorage(void* storage, std::size_t bytes) noexcept {
  ::munmap(storage, Up(bytes, PageSize()));
}

}  // namespace talevorn::detail
