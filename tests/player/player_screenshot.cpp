// Writes a picture of the player window in the middle of a small Polish game
// to the PNG file named on the command line (for the README).

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdio>

#include "model/story.h"
#include "player/player_window.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using namespace talevorn;

// Writes the first required event and the target and leaves the option's other numbers alone, so
// it relies on ClearStory having emptied them. A true1 of 0 asks for nothing.
void Option(std::int32_t e, int k, const char* caption, std::int32_t true1, std::int32_t target) {
  EventTexts(e, k) = tk::Ansi(caption);
  EventNumbers(e, k, TrueEvent1) = true1;
  EventNumbers(e, k, TargetEvent) = target;
}

void FillStory() {
  ClearStory();
  EventTexts(1, 0) = tk::Ansi("Budzisz się na brzegu jeziora. Mgła powoli opada, a na wzgórzu widać stary zamek.");
  Option(1, 1, "Idź ścieżką pod górę", 0, 2);
  EventTexts(2, 0) = tk::Ansi(
      "Brama zamku jest uchylona. Zardzewiałe zawiasy skrzypią na wietrze, a z dziedzińca dochodzi cichy "
      "śpiew. Na kamiennej ławce ktoś zostawił latarnię i zwinięty list z pieczęcią.");
  Option(2, 1, "Wejdź na dziedziniec", 0, 3);
  Option(2, 2, "Zapal latarnię", 0, 4);
  // Needs event 5, which has not been visited, so the picture leaves this option out and the ones
  // after it move up. The last option needs event 1, which has been visited by then. Options 1, 2,
  // 4 and 5 are shown.
  Option(2, 3, "Przeczytaj list", 5, 5);
  Option(2, 4, "Złam pieczęć i przeczytaj list", 0, 5);
  Option(2, 5, "Wróć nad jezioro", 1, 1);
  EventCount = 5;
  GameTitle = tk::Ansi("Zamek nad jeziorem");
  GameAuthor = tk::Ansi("Anna Łęcka");
  StateSavingFlag = kStateSavingOn;
  GameId = "zamek";
}

}  // namespace

// Returns 2 for a wrong command line, 1 when the picture could not be saved and 0 on success.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  // Comes before the forms, since Qt widgets cannot be made without an application object.
  tk::Application application(argc, argv);
  tk::Form editor("Form1", 200, 120);
  TForm2 player;
  Form2 = &player;
  FillStory();
  player.Show();
  player.Button1Click();  // up the path to the gate
  // Handles the events still waiting after the move, so that the window is up to date when it is
  // grabbed.
  application.ProcessEvents();
  const bool saved = tk::testing::Window(player)->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
  return saved ? 0 : 1;
}
