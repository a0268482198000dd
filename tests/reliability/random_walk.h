#pragma once

// A long random walk through the program's three windows: at each step one
// of the things a user can do on the windows shown, chosen at random, then
// the checks that must hold after any action.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "saved_files.h"
#include "toolkit/controls.h"
#include "toolkit/testing/dialog_seam.h"

namespace talevorn::testing {

class RandomWalk {
 public:
  // Puts the walk's files into folder; the editor must be shown.
  RandomWalk(std::uint64_t seed, const std::filesystem::path& folder);

  // One action and the checks after it; a broken check is a test failure.
  void Step();

  // The last actions, oldest first, for the report of a failure.
  std::string Recent() const;
  // How many times each kind of action ran.
  const std::map<std::string, int>& Counts() const { return counts_; }

 private:
  // Which boxes an action may bring up.
  enum class Boxes { None, Conversion, File, State };

  struct Action {
    const char* name;
    int weight;
    Boxes allowed;
    std::function<void()> run;
  };

  std::vector<Action> Offered();
  void Log(const std::string& what);

  // Editor actions.
  void TypeText();
  void TypeNumber();
  void EnterEventNumber();
  void PressEnterElsewhere();
  void SaveStory();
  void OpenStory();
  // Player actions.
  void ChooseOption();
  void SaveState();
  void LoadState();
  // Between the windows.
  void GoToHelpAndBack();

  // The boxes the running action has brought up so far.
  const std::vector<tk::testing::ShownBox>& BoxesShown();
  // Each box the action brought up must be one the program can show, and
  // one that this kind of action can bring up.
  void CheckBoxes(Boxes allowed);
  void CheckWindows();
  void CheckPlayer();
  // What a save that shows no failure must have written, and what a failed
  // one must have left.
  void CheckSaved(const std::string& path, SavedFile expected, bool cancelled, const std::string& before,
                  bool existed);
  // No temporary file of a save is left in the folder.
  void CheckNoLeftovers();

  int Between(int low, int high);
  bool Chance(double p);
  const std::string& Pick(const std::vector<std::string>& among);
  std::string RandomText(int maxLength);
  std::string RandomNumberText();
  std::string RandomEventText();
  tk::Edit& RandomNumberField();

  std::mt19937_64 rng_;
  std::filesystem::path folder_;
  std::vector<std::string> storySaves_, storyOpens_;
  std::vector<std::string> stateSaves_, stateOpens_;
  std::map<std::string, SavedFile> saved_;
  // What opening the walk's broken and missing stories shows, by path and file type.
  std::map<std::pair<std::string, int>, std::string> refusals_;
  std::deque<std::string> recent_;
  std::map<std::string, int> counts_;
  // After a failed load of a saved state the player shows the event it
  // showed before, with Visited partly loaded, until the next dalej.
  bool playerScreenStale_ = false;
  std::vector<tk::testing::ShownBox> boxes_;
};

}  // namespace talevorn::testing
