#pragma once

namespace talevorn {

// Both programs call this first thing in main. A write past the process's
// file size limit raises SIGXFSZ, and one into a pipe or FIFO whose reader
// has gone raises SIGPIPE; either would end the program at once, losing the
// story in memory. Ignored, they let the write fail with EFBIG or EPIPE,
// which the save reports like any other failure, keeping the old file.
void IgnoreWriteSignals();

}  // namespace talevorn
