#pragma once

// The common open and save dialogs. Filter is "Name|pattern|Name|pattern";
// FilterIndex (1-based) is the type selected when the dialog opens, and after
// a chosen file the type that was selected when it closed. Paths are in the
// file system's own encoding.

#include <string>

namespace tk {

class FileDialog {
 public:
  virtual ~FileDialog() = default;

  std::string Filter;      // Windows-1250
  int FilterIndex = 1;
  std::string InitialDir;
  std::string FileName;    // after Execute: the chosen path
  // Added to a name typed without an extension ("prj", or a pattern like "*.sav").
  std::string DefaultExt;

  // Modal; true when a file was chosen.
  bool Execute();

 protected:
  explicit FileDialog(bool save) : save_(save) {}

 private:
  bool save_;
};

class OpenDialog : public FileDialog {
 public:
  OpenDialog() : FileDialog(false) {}
};

// Never asks before replacing an existing file.
class SaveDialog : public FileDialog {
 public:
  SaveDialog() : FileDialog(true) {}
};

}  // namespace tk
