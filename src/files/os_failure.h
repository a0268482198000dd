#pragma once

#include <string>

namespace talevorn {

// Throws the FileError for a failed system call on path: a missing file is
// "File not found" while a missing folder on the way is "Invalid filename";
// no descriptor left, "Too many open files"; a refusal, "File access
// denied"; anything else "I/O error N" with the system's code.
[[noreturn]] void ThrowOsFailure(int err, const std::string& path);

}  // namespace talevorn
