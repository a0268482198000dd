#include "shell/program_windows.h"

#include "editor/editor_window.h"
#include "files/named_file.h"
#include "help/help_window.h"
#include "player/player_window.h"
#include "spelling/personal_word_list.h"
#include "spelling/speller_loading.h"
#include "toolkit/application.h"

namespace talevorn {

ProgramWindows::ProgramWindows()
    : editor_(std::make_unique<TForm1>()), player_(std::make_unique<TForm2>()), help_(std::make_unique<TForm3>()) {
  Form1 = editor_.get();
  Form2 = player_.get();
  Form3 = help_.get();
  editor_->OnHelp = [help = help_.get()] { help->Open(); };
  editor_->OnPlayGame = [player = player_.get()] { player->Show(); };
  player_->OnEnd = [editor = editor_.get()] { editor->Show(); };
  editor_->Spelling.Start(spelling::LoadInBackground(spelling::PolishDictionary(), spelling::PersonalWordListPath()));
}

int ProgramWindows::Run(const std::string& file) {
  tk::Application& application = tk::Application::Instance();
  if (file.empty()) return application.Run();
  return application.Run([editor = editor_.get(), file] { editor->OpenStory(FormatOfNamedFile(file), file); });
}

ProgramWindows::~ProgramWindows() {
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
}

}  // namespace talevorn
