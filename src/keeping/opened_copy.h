#pragma once

// The journal's copy of a project file just opened, made from the file's own
// bytes on a thread of its own, so that "Otwórz" does not write and flush a
// second copy of the story before the editor goes on.

#include <string>

#include "keeping/opened_file.h"

namespace talevorn {

// Gives file `name` in the folder behind folderFd the bytes of `file` (a
// temporary first, renamed once whole), then removes the file `old` of that
// folder and closes `file`. Whether `name` now holds the bytes as they were
// when `file` was opened; on false nothing named `name` was made. Nothing is
// synced: that is for whoever comes to need the copy. Touches nothing but
// its arguments, so it may run on any thread.
bool CopyOpenedFile(OpenedFile file, int folderFd, const std::string& name, const std::string& old);

}  // namespace talevorn
