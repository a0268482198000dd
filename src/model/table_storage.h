#pragma once

#include <cstddef>

namespace talevorn::detail {

// Memory for one of the story's tables, mapped when the table is first
// built, starting on a 2 MiB boundary and with its pages mapped already, to
// be written next. Throws std::bad_alloc when the system has none to give.
void* MapTableStorage(std::size_t bytes);
// Gives MapTableStorage's memory back; the table in it is destroyed already.
void UnmapTableStorage(void* storage, std::size_t bytes) noexcept;

}  // namespace talevorn::detail
