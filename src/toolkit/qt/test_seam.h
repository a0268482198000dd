#pragma once

// What the dialogs and message boxes ask of the test seam.

#include <optional>
#include <string>

#include "toolkit/testing.h"

namespace tk::detail {

struct DialogAnswer {
  bool chosen;
  std::string path;
  int filterIndex;
};

// The next queued answer for a file dialog, taken off the queue.
std::optional<DialogAnswer> TakeDialogAnswer();

bool RecordingBoxes();
void RecordBox(testing::ShownBox box);

}  // namespace tk::detail
