#pragma once

#include <cstdint>

namespace talevorn {

// The largest story file that is read or written: 256 MiB. The biggest story
// the editor holds in practice (9999 events, each with pages of text and
// eight captions) is a few tens of MiB, so no real story comes near it;
// without a limit a file's claimed size or an endless line would decide how
// much memory and time a read takes.
inline constexpr std::uint64_t kMaxStoryFileBytes = std::uint64_t{256} << 20;

// Refuses a file of this size, before anything of it is read:
// "Za duży plik: N bajtów (najwyżej 268435456)" in Windows-1250.
[[noreturn]] void RefuseFileSize(std::uint64_t size);
// Refuses a file that turns out larger than the limit while it is read or
// written: "Za duży plik: ponad 268435456 bajtów" in Windows-1250.
[[noreturn]] void RefuseFileBeyondLimit();

}  // namespace talevorn
