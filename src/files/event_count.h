#pragma once

namespace talevorn {

// Reads the count line of a project or game file into EventCount. A count
// the tables cannot hold refuses the file before any event is stored.
void ReadEventCount();

}  // namespace talevorn
