// Writes a picture of a test play, the player with "Test historii" beside
// it, to the PNG file named on the command line (for the README).

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "model/story.h"
#include "player/player_window.h"
#include "testplay/test_play_window.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using namespace talevorn;

// Stores one option under the same event and slot in both tables: its caption, the two events its
// conditions refer to, and its target. Slots for options start at 1 because EventTexts(e, 0) is
// the event's own text.
void Option(std::int32_t e, int k, const char* caption, std::int32_t true1, std::int32_t falseEvent,
            std::int32_t target) {
  EventTexts(e, k) = tk::Ansi(caption);
  EventNumbers(e, k, TrueEvent1) = true1;
  EventNumbers(e, k, FalseEvent) = falseEvent;
  EventNumbers(e, k, TargetEvent) = target;
}

// Only events 1, 2 and 6 get a text; 3, 4 and 5 serve as targets, yet EventCount is 6 to cover the
// highest number used. Event 2, the one pictured, mixes options with and without conditions.
void FillStory() {
  ClearStory();
  EventTexts(1, 0) = tk::Ansi("Budzisz się na brzegu jeziora. Mgła powoli opada, a na wzgórzu widać stary zamek.");
  Option(1, 1, "Idź ścieżką pod górę", 0, 0, 2);
  Option(1, 2, "Popłyń łodzią na wyspę", 0, 0, 6);
  EventTexts(6, 0) = tk::Ansi("Na wyspie stoi chata rybaka. Na stole leży klucz.");
  Option(6, 1, "Weź klucz i wróć na brzeg", 0, 0, 1);
  EventTexts(2, 0) = tk::Ansi(
      "Brama zamku jest uchylona. Zardzewiałe zawiasy skrzypią na wietrze, a z dziedzińca dochodzi cichy "
      "śpiew. Na kamiennej ławce ktoś zostawił latarnię i zwinięty list z pieczęcią.");
  Option(2, 1, "Wejdź na dziedziniec", 0, 0, 3);
  Option(2, 2, "Otwórz kluczem furtkę w murze", 6, 0, 4);
  Option(2, 3, "Przeczytaj list", 5, 0, 5);
  Option(2, 4, "Zapukaj do bramy", 0, 1, 3);
  Option(2, 5, "Usiądź na ławce", 0, 0, 0);
  EventCount = 6;
  GameTitle = tk::Ansi("Zamek nad jeziorem");
  GameAuthor = tk::Ansi("Anna Łęcka");
  StateSavingFlag = kStateSavingOn;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  // The application object comes before the forms, as Qt allows no widget without one. The editor
  // is created next, ahead of the other forms, and is not shown.
  tk::Application application(argc, argv);
  tk::Form editor("Form1", 200, 120);
  TForm2 player;
  TForm6 test;
  Form2 = &player;
  Form6 = &test;
  FillStory();
  // Wired as the program wires a Shift+F5 on event 2.
  test.Begin(2);
  // Both hooks are set before Show, so whatever the player reports while coming up already reaches
  // the test window.
  player.OnStartPlay = [&test] { test.StartPlay(); };
  player.OnShown = [&test] { test.EventShown(); };
  player.Show();
  test.Show();
  // Lets pending layout and paint events run, so that the windows are grabbed in their finished
  // state.
  application.ProcessEvents();
  const QPixmap left = tk::testing::Window(player)->grab();
  const QPixmap right = tk::testing::Window(test)->grab();
  constexpr int kGap = 8;
  QPixmap both(left.width() + kGap + right.width(), std::max(left.height(), right.height()));
  // A new pixmap has undefined content; this clears the gap and the strip under the shorter
  // window.
  both.fill(Qt::transparent);
  QPainter painter(&both);
  painter.drawPixmap(0, 0, left);
  painter.drawPixmap(left.width() + kGap, 0, right);
  painter.end();
  // Exit code 1 means the picture could not be written, 2 above a wrong call. The format is fixed
  // as PNG whatever the file's extension.
  return both.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
