// The desktop's side of the web engine's differential test: plays the walks
// of a script with the real game-file reader, engine and saved-state files,
// and prints one line per step, which the JavaScript engine must print alike.
//
// usage: engine_driver SCRIPT FOLDER   (saved states go into FOLDER)
//
// The script, one command a line:
//   case GAME ID     read the game file GAME, GameId := ID (hex bytes, "-" for none)
//   start            start of play
//   choose R         choose offered option R modulo their number, when one is offered
//   restart          "Restart"
//   save             "Zapisz" into a new file of FOLDER
//   load-saved I     "Otwórz" of this case's I-th save
//   load PATH        "Otwórz" of PATH

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bytes.h"
#include "engine/engine.h"
#include "files/file_error.h"
#include "files/state_file.h"
#include "files/story_format.h"
#include "model/story.h"

namespace talevorn {
namespace {

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}

std::string Unhex(const std::string& hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

class Walk {
 public:
  explicit Walk(std::string folder) : folder_(std::move(folder)) {}

  void Case(const std::string& game, const std::string& id) {
    ++case_;
    saves_.clear();
    readable_ = false;
    std::cout << "case " << case_ << '\n';
    ClearStory();
    try {
      kGameFormat.read(game);
    } catch (const FileError& failure) {
      std::cout << "read error " << failure.what() << '\n';
      return;
    }
    GameId = Unhex(id);
    readable_ = true;
    std::cout << "read count=" << EventCount << " caption=" << Hex(engine::PlayerCaption(GameTitle, GameAuthor))
              << " saving=" << engine::StateSavingShown(StateSavingFlag) << '\n';
  }

  void Step(const std::string& command, const std::string& argument) {
    if (!readable_) return;
    if (command == "start" || command == "restart") {
      if (command == "start") {
        engine::StartPlay();
      } else {
        engine::Restart();
      }
      std::cout << command << '\n';
      Show();
    } else if (command == "choose") {
      Choose(std::stoul(argument));
    } else if (command == "save") {
      const std::string path = folder_ + "/" + std::to_string(case_) + "-" + std::to_string(saves_.size()) + ".sav";
      WriteStateFile(path);
      saves_.push_back(path);
      std::cout << "save " << Hex(testing::ReadBytes(path)) << '\n';
    } else if (command == "load-saved") {
      Load(saves_.at(std::stoul(argument)));
    } else if (command == "load") {
      Load(argument);
    }
    State();
  }

 private:
  void Show() {
    const engine::Offered offered = engine::Show();
    offered_.clear();
    std::cout << "shown " << CurrentEvent << " text=" << Hex(EventTexts(CurrentEvent, 0)) << " options=";
    for (int k = 1; k <= kOptions; ++k) {
      if (!offered[k]) continue;
      offered_.push_back(k);
      std::cout << k << ':' << Hex(EventTexts(CurrentEvent, k)) << ',';
    }
    std::cout << '\n';
  }

  // The screen keeps the options last shown, whatever a failed load changed.
  void Choose(unsigned long r) {
    if (offered_.empty()) {
      std::cout << "choose none\n";
      return;
    }
    const int k = offered_[r % offered_.size()];
    const bool moves = engine::Choose(k);
    std::cout << "choose " << k << (moves ? "" : " nothing") << '\n';
    if (moves) Show();
  }

  void Load(const std::string& path) {
    try {
      if (ReadStateFile(path) == StateFileResult::Accepted) {
        std::cout << "load accepted\n";
        Show();
      } else {
        std::cout << "load refused\n";
      }
    } catch (const FileError& failure) {
      std::cout << "load error " << failure.what() << '\n';
    }
  }

  void State() {
    std::cout << "state " << CurrentEvent << " visited=";
    for (std::int32_t e = 0; e <= kEventsStored; ++e) {
      if (Visited(e) != 0) std::cout << e << ':' << int{Visited(e)} << ',';
    }
    std::cout << '\n';
  }

  std::string folder_;
  int case_ = 0;
  bool readable_ = false;
  std::vector<std::string> saves_;
  std::vector<int> offered_;
};

}  // namespace
}  // namespace talevorn

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: engine_driver SCRIPT FOLDER\n");
    return 2;
  }
  std::ios::sync_with_stdio(false);
  std::ifstream script(argv[1]);
  talevorn::Walk walk(argv[2]);
  std::string line;
  while (std::getline(script, line)) {
    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (command == "case") {
      const std::size_t split = rest.rfind(' ');
      walk.Case(rest.substr(0, split), rest.substr(split + 1));
    } else {
      walk.Step(command, rest);
    }
  }
  return 0;
}
