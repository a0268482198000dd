#pragma once

// A file failure together with the file it happened to, so that the error
// line can name both: "talevorn-cli: las.prj: File not found."

#include <string>
#include <utility>

#include "files/file_error.h"

namespace talevorn::cli {

class NamedFileError : public FileError {
 public:
  NamedFileError(std::string path, const FileError& failure) : FileError(failure), path_(std::move(path)) {}
  // As the command line gave it.
  const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

// Runs a step on the file at path; its FileError comes out naming the file.
template <typename Step>
void OnFile(const std::string& path, Step&& step) {
  try {
    step();
  } catch (const NamedFileError&) {
    throw;
  } catch (const FileError& failure) {
    throw NamedFileError(path, failure);
  }
}

}  // namespace talevorn::cli
