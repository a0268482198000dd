#pragma once

// The editor window: one event page (the event's text, eight option captions
// and their forty numbers), the story's title, author and state-saving check
// box, the event-number field with its up-down, and the five commands. It is
// a view of the editing document: what is typed goes into the document, the
// clicks and keys run its operations, and it shows what they leave.

#include <cstdint>
#include <functional>
#include <string>

#include "editing/editing_document.h"
#include "editor/editor_spelling.h"
#include "toolkit/controls.h"
#include "toolkit/file_dialog.h"
#include "toolkit/form.h"

namespace talevorn {

class TForm1 : public tk::Form {
 public:
  explicit TForm1(EditingDocument& document);

  tk::Label Label1;
  tk::Label Label10;
  tk::Label Label9;
  tk::Label Label4;
  tk::Label Label7;
  tk::Label Label3;
  tk::Label Label5;
  tk::Label Label6;
  tk::Label Label8;

  tk::Memo Memo1;
  tk::CheckBox CheckBox1;
  tk::Edit Edit51;
  tk::UpDown UpDown1;
  tk::Edit Edit50;
  tk::Edit Edit31;
  tk::Button Button1;
  tk::Button Button2;
  tk::Button Button3;
  tk::Button Button4;
  tk::Button Button5;

  // Option rows 1..5: the caption, then TrueEvent1, TrueEvent2, TrueEvent3,
  // FalseEvent and TargetEvent.
  tk::Edit Edit1, Edit6, Edit7, Edit8, Edit9, Edit10;
  tk::Edit Edit2, Edit11, Edit12, Edit13, Edit14, Edit15;
  tk::Edit Edit3, Edit16, Edit17, Edit18, Edit19, Edit20;
  tk::Edit Edit4, Edit21, Edit22, Edit23, Edit24, Edit25;
  tk::Edit Edit5, Edit26, Edit27, Edit28, Edit29, Edit30;
  // Option rows 6..8, laid out alike.
  tk::Edit Edit32, Edit35, Edit36, Edit37, Edit38, Edit39;
  tk::Edit Edit33, Edit40, Edit41, Edit42, Edit43, Edit44;
  tk::Edit Edit34, Edit45, Edit46, Edit47, Edit48, Edit49;

  tk::OpenDialog OpenDialog1;
  tk::SaveDialog SaveDialog1;

  // Spelling in Memo1, the eight captions, the title and the author.
  EditorSpelling Spelling;

  // What the editor asks of the program's other windows: "Pomoc" shows the
  // help, and a game file once read is played, the editor hidden by then.
  std::function<void()> OnHelp;
  std::function<void()> OnPlayGame;
  // Ctrl+F, F2 and Ctrl+H: the story's overview, ready to find (and replace).
  std::function<void()> OnOverview;
  // Ctrl+Shift+H: "Historia zmian".
  std::function<void()> OnHistory;
  // F5 and Shift+F5: the story is being test played from this event, the
  // editor hidden by then.
  std::function<void(std::int32_t from)> OnTestPlay;
  // Ctrl+Shift+B: "Kopie zapasowe".
  std::function<void()> OnBackups;

  void FormActivate();
  void UpDown1Click();
  void Edit51KeyDown(int key);
  void Button1Click();  // "Nowy"
  void Button2Click();  // "Otwórz"
  void Button3Click();  // "Zapisz"
  void Button4Click();  // "Pomoc"
  void Button5Click();  // "Koniec"
  // The story played from event `from`, as its game file would be.
  void TestPlay(std::int32_t from);

  // A move to event e as a move by number makes it: the page committed, the
  // number's checks, the page of e loaded; Edit51 shows e.
  void GoToEvent(std::int32_t e);

 private:
  // The fields of option o (1..8): its caption, and its number field 1..5.
  tk::Edit& CaptionField(int option);
  tk::Edit& NumberField(int option, int field);
  // What the author types goes into the document.
  void FollowTyping();
  // The document's page in the page's fields; with Shown::Story also the
  // event number, the title, the author and the check box.
  void ShowDocument(Shown what);
  void ShowPage();

  EditingDocument& document_;
  // The fields are being set from the document, which holds their text already.
  bool showing_ = false;
};

extern TForm1* Form1;

}  // namespace talevorn
