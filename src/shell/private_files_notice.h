#pragma once

// The program's private files that cannot be kept (the unsaved story, the
// personal word list), said once at start-up rather than each time keeping
// fails: one line each on standard error, and one message box with all of
// them once the editor is up.

#include <ostream>

namespace talevorn {

// Nothing when everything can be kept.
void TellWhatIsNotKept(std::ostream& err);

}  // namespace talevorn
