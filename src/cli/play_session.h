#pragma once

// A game played from talevorn-cli, without the terminal: what is shown, and
// what choosing, restarting, saving and loading do, by the player engine's
// rules. The terminal (terminal_play) reads the commands and prints.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/file_identity.h"
#include "model/story.h"

namespace talevorn::check {
struct WitnessPath;
}

namespace talevorn::cli {

class PlaySession {
 public:
  // Starts the game in the tables (the game file at `game`, just read) at
  // event 1, or with `from` at its event, as check::StartPlayAt starts it.
  PlaySession(const std::string& game, const check::WitnessPath* from);

  // The title and author as the player's caption shows them; "" for none.
  std::string Caption() const;
  // The story lets the player save and load its state.
  bool Saving() const { return saving_; }

  // The current event as shown: its text and the captions of the options
  // offered, in order. Showing it marks it happened.
  struct View {
    std::string_view text;
    std::vector<std::string_view> options;
  };
  View Show();

  // Option `number` of those shown (from 1). An option that leads nowhere
  // does nothing.
  enum class Choice { NotOffered, Stays, Moves };
  Choice Choose(int number);
  void Restart();

  // FileError when the file cannot be written or read.
  enum class Saved { Done, OverTheGame };
  Saved Save(const std::string& path);
  enum class Loaded { Done, AnotherGame };
  Loaded Load(const std::string& path);

  // How many options the last view offered.
  int OfferedCount() const { return count_; }

 private:
  std::optional<FileIdentity> game_;
  bool saving_;
  int count_ = 0;
  std::array<int, kOptions + 1> slots_{};  // offered number -> option slot
};

}  // namespace talevorn::cli
