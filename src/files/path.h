#pragma once

// The one splitting of a path at its last "/".

#include <string>
#include <string_view>

namespace talevorn {

// The folder part with its final "/": "" for a name without a folder.
std::string FolderPrefixOf(std::string_view path);
// The folder that holds the path's file: "." for a name without a folder,
// "/" for a file at the root.
std::string FolderOf(std::string_view path);
// The file's name without its folder.
std::string_view FileNameOf(std::string_view path);

}  // namespace talevorn
