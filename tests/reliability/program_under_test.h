#pragma once

// The program's three windows as a user meets them, for the tests that drive
// them: created in the start-up order, the editor shown as the message
// loop's first step shows it; the user's keys and clicks come from the
// user driver, what the story holds at one moment from the editor snapshot.

#include <vector>

#include "editor/editor_window.h"
#include "editor_snapshot.h"
#include "help/help_window.h"
#include "player/player_window.h"
#include "toolkit/testing/dialog_seam.h"
#include "user_driver.h"

namespace talevorn::testing {

using tk_test::Click;
using tk_test::Settle;

// Creates the windows unless they are there, after the signal settings of
// the program's main; afterwards only the editor is shown.
void StartWithEditorShown();
// Destroys the windows, as the program's end does; a test suite's last step.
void EndProgram();

// The message boxes shown since the last call.
std::vector<tk::testing::ShownBox> TakeBoxes();

}  // namespace talevorn::testing
