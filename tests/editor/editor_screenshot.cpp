// Writes a picture of the editor window with a filled Polish event page to
// the PNG file named on the command line (for the README).

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <cstdio>

#include "editor/editor_window.h"
#include "model/story.h"
#include "toolkit/application.h"
#include "toolkit/testing/widgets.h"
#include "toolkit/text.h"

namespace {

using namespace talevorn;

// Sets the caption and three of the option's numbers in the tables; its other number fields keep
// what they hold.
void Option(std::int32_t e, int k, const char* caption, std::int32_t true1, std::int32_t falseEvent,
            std::int32_t target) {
  EventTexts(e, k) = tk::Ansi(caption);
  EventNumbers(e, k, TrueEvent1) = true1;
  EventNumbers(e, k, FalseEvent) = falseEvent;
  EventNumbers(e, k, TargetEvent) = target;
}

// Writes to the tables only: the window shows this event once main loads it.
void FillEvent() {
  EventTexts(2, 0) = tk::Ansi(
      "Brama zamku jest uchylona. Zardzewiałe zawiasy skrzypią na wietrze, a z dziedzińca dochodzi cichy "
      "śpiew. Na kamiennej ławce ktoś zostawił latarnię i zwinięty list z pieczęcią.");
  Option(2, 1, "Wejdź na dziedziniec", 0, 0, 3);
  Option(2, 2, "Zapal latarnię", 0, 4, 4);
  Option(2, 3, "Przeczytaj list", 5, 0, 6);
  Option(2, 4, "Złam pieczęć i przeczytaj list", 0, 5, 5);
  Option(2, 5, "Wróć nad jezioro", 0, 0, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  // Qt needs its application object before the first window is made.
  tk::Application application(argc, argv);
  EditingDocument document;
  TForm1 editor(document);
  Form1 = &editor;
  Form1->Show();
  FillEvent();
  Form1->UpDown1.SetPosition(2);
  Form1->Edit51.SetText("2");
  // Has to follow FillEvent, or the page would be loaded from an event still empty.
  document.LoadEvent(2);
  Form1->Edit50.SetText(tk::Ansi("Zamek nad jeziorem"));
  Form1->Edit31.SetText(tk::Ansi("Anna Łęcka"));
  Form1->CheckBox1.SetChecked(true);
  // No message loop runs here, so waiting events are handled by hand before the window is drawn
  // into the picture.
  application.ProcessEvents();
  const bool saved = tk::testing::Window(*Form1)->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
  return saved ? 0 : 1;
}
