#pragma once

// The program's three windows as a user meets them, for the tests that drive
// them: created in the start-up order, the editor shown as the message
// loop's first step shows it. And what the story in
// memory and on the editor's page holds at one moment, so that a test can
// show that a failed command changed none of it.

#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_window.h"
#include "help/help_window.h"
#include "player/player_window.h"
#include "toolkit/controls.h"
#include "toolkit/testing/dialog_seam.h"

namespace talevorn::testing {

// Creates the windows unless they are there, after the signal settings of
// the program's main; afterwards only the editor is shown.
void StartWithEditorShown();
// Destroys the windows, as the program's end does; a test suite's last step.
void EndProgram();

// A mouse click on the control's widget; window events are let through afterwards.
void Click(const tk::Control& control);
void ClickUpArrow();
void ClickDownArrow();
// Lets queued window events happen.
void Settle();

// The message boxes shown since the last call.
std::vector<tk::testing::ShownBox> TakeBoxes();

// The editor's event page and its other fields, in designer-name order.
std::vector<std::string> EditorFields();

struct StoryInMemory {
  std::vector<std::string> texts;     // events 1..10000, slots 0..8
  std::vector<std::int32_t> numbers;  // events 1..10000, slots 0..8, fields 1..5
  std::int32_t currentEvent = 0;
  std::int32_t eventCount = 0;
  std::string gameTitle, gameAuthor, stateSavingFlag, gameId;
  std::vector<std::string> editorFields;
  bool checkBox = false;
  int upDown = 0;

  bool operator==(const StoryInMemory&) const = default;
};
StoryInMemory TakeStory();

}  // namespace talevorn::testing
