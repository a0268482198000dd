/*
 * Builds the editor window in one constructor: the initialiser list places the controls, and the
 * body sets fonts, accessible names, tab order and handlers. Buttons, shortcuts and typing then
 * act on the editing document, which answers through OnShow to refresh the fields and through
 * OnPlay to hide the editor and start the game. History, backups and overview are asked for
 * through callback members of the form.
 */
#include "editor/editor_window.h"

#include <initializer_list>
#include <string>

#include "editor/event_page_fields.h"
#include "engine/engine.h"
#include "files/story_format.h"
#include "talevorn_version.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

// Constructing a TForm1 does not set this pointer; it stays null until it is assigned.
TForm1* Form1 = nullptr;

namespace {

// The rightmost number fields end at 640 + 41 = 681, and 16 more pixels repeat the left margin.
constexpr int kClientWidth = 697;
// Option row 8 starts at 216 + 40 * 7 = 496 and is 24 high, so it ends at 520; a margin of 16
// gives 536. A ninth row would need a taller window.
constexpr int kClientHeight = 536;

// A limit in characters, not in value: the largest number it lets in is 9999, and a sign uses up
// one of the four.
constexpr int kMaxTypedNumber = 4;

// "Talevorn 1.3", 51 blanks, "Autor: Quillaret".
std::string WindowCaption() { return "Talevorn " TALEVORN_VERSION + std::string(51, ' ') + "Autor: Quillaret"; }

// Accessible name of a number field. It carries the option number because the headings on screen
// name only the columns. Fields other than FalseEvent and TargetEvent take the default and show
// their own number: option 2, field 1 gives "Prawda 1, możliwość 2".
std::string FieldName(int option, int field) {
  const std::string row = tk::Ansi(", możliwość ") + std::to_string(option);
  switch (field) {
    case FalseEvent:
      return tk::Ansi("Fałsz") + row;
    case TargetEvent:
      return tk::Ansi("Nr zdarzenia celu") + row;
    default:
      return "Prawda " + std::to_string(field) + row;
  }
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here, so Spelling
// must stay declared after the fields it is handed. Option fields take name and place from the
// table: Edit35, built with NumberPlace(6, 1), lands at left 400, top 216 + 40 * 5 = 416. A field
// moved in the table must be moved here too. The document is held by reference and given handlers
// that capture this form, so it must outlive the form and not call them afterwards.
TForm1::TForm1(EditingDocument& document)
    : tk::Form("Form1", kClientWidth, kClientHeight),
      Label1(*this, "Label1", 528, 16, 81, 25, tk::Ansi("Nr zdarzenia:"), tk::Alignment::Left),
      Label10(*this, "Label10", 400, 56, 65, 25, tk::Ansi("Tytuł gry:"), tk::Alignment::Left),
      Label9(*this, "Label9", 400, 88, 65, 25, tk::Ansi("Autor gry:"), tk::Alignment::Left),
      Label4(*this, "Label4", 440, 160, 137, 25, tk::Ansi("Warunki / nr zdarzeń"), tk::Alignment::Centre),
      Label7(*this, "Label7", 600, 160, 81, 25, tk::Ansi("Nr zdarzenia"), tk::Alignment::Right),
      Label3(*this, "Label3", 16, 176, 137, 25, tk::Ansi("Dostępne możliwości:"), tk::Alignment::Left),
      Label5(*this, "Label5", 400, 184, 153, 25, tk::Ansi("Prawda"), tk::Alignment::Centre),
      Label6(*this, "Label6", 576, 184, 41, 25, tk::Ansi("Fałsz"), tk::Alignment::Centre),
      Label8(*this, "Label8", 640, 184, 41, 25, tk::Ansi("celu"), tk::Alignment::Right),
      Memo1(*this, "Memo1", 16, 16, 361, 137),
      CheckBox1(*this, "CheckBox1", 400, 16, 113, 25, tk::Ansi("Zapis stanu gry")),
      Edit51(*this, "Edit51", 616, 16, 41, 24),
      UpDown1(*this, "UpDown1", 664, 16, 16, 24, 1, kEditorEvents),
      Edit50(*this, "Edit50", 472, 56, 209, 24),
      Edit31(*this, "Edit31", 472, 88, 209, 24),
      Button1(*this, "Button1", 400, 128, 57, 25, tk::Ansi("Nowy")),
      Button2(*this, "Button2", 456, 128, 57, 25, tk::Ansi("Otwórz")),
      Button3(*this, "Button3", 512, 128, 57, 25, tk::Ansi("Zapisz")),
      Button4(*this, "Button4", 568, 128, 57, 25, tk::Ansi("Pomoc")),
      Button5(*this, "Button5", 624, 128, 57, 25, tk::Ansi("Koniec")),
      Edit1(*this, CaptionPlace(1)),
      Edit6(*this, NumberPlace(1, 1)),
      Edit7(*this, NumberPlace(1, 2)),
      Edit8(*this, NumberPlace(1, 3)),
      Edit9(*this, NumberPlace(1, 4)),
      Edit10(*this, NumberPlace(1, 5)),
      Edit2(*this, CaptionPlace(2)),
      Edit11(*this, NumberPlace(2, 1)),
      Edit12(*this, NumberPlace(2, 2)),
      Edit13(*this, NumberPlace(2, 3)),
      Edit14(*this, NumberPlace(2, 4)),
      Edit15(*this, NumberPlace(2, 5)),
      Edit3(*this, CaptionPlace(3)),
      Edit16(*this, NumberPlace(3, 1)),
      Edit17(*this, NumberPlace(3, 2)),
      Edit18(*this, NumberPlace(3, 3)),
      Edit19(*this, NumberPlace(3, 4)),
      Edit20(*this, NumberPlace(3, 5)),
      Edit4(*this, CaptionPlace(4)),
      Edit21(*this, NumberPlace(4, 1)),
      Edit22(*this, NumberPlace(4, 2)),
      Edit23(*this, NumberPlace(4, 3)),
      Edit24(*this, NumberPlace(4, 4)),
      Edit25(*this, NumberPlace(4, 5)),
      Edit5(*this, CaptionPlace(5)),
      Edit26(*this, NumberPlace(5, 1)),
      Edit27(*this, NumberPlace(5, 2)),
      Edit28(*this, NumberPlace(5, 3)),
      Edit29(*this, NumberPlace(5, 4)),
      Edit30(*this, NumberPlace(5, 5)),
      Edit32(*this, CaptionPlace(6)),
      Edit35(*this, NumberPlace(6, 1)),
      Edit36(*this, NumberPlace(6, 2)),
      Edit37(*this, NumberPlace(6, 3)),
      Edit38(*this, NumberPlace(6, 4)),
      Edit39(*this, NumberPlace(6, 5)),
      Edit33(*this, CaptionPlace(7)),
      Edit40(*this, NumberPlace(7, 1)),
      Edit41(*this, NumberPlace(7, 2)),
      Edit42(*this, NumberPlace(7, 3)),
      Edit43(*this, NumberPlace(7, 4)),
      Edit44(*this, NumberPlace(7, 5)),
      Edit34(*this, CaptionPlace(8)),
      Edit45(*this, NumberPlace(8, 1)),
      Edit46(*this, NumberPlace(8, 2)),
      Edit47(*this, NumberPlace(8, 3)),
      Edit48(*this, NumberPlace(8, 4)),
      Edit49(*this, NumberPlace(8, 5)),
      Spelling(Memo1, {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit32, &Edit33, &Edit34, &Edit50, &Edit31}),
      document_(document) {
  SetCaption(WindowCaption());

  for (tk::Control* control : std::initializer_list<tk::Control*>{
           &Label1, &Label10, &Label9, &Label4, &Label7, &Label3, &Label5, &Label6, &Label8, &Memo1, &CheckBox1,
           &Edit51, &Edit50, &Edit31, &Button1, &Button2, &Button3, &Button4, &Button5}) {
    control->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  }

  // Story files keep a text on one line and turn a CR into a blank, so a break typed with Enter
  // would not survive saving.
  Memo1.SetWantReturns(false);
  Memo1.SetVerticalScrollBar(true);
  Memo1.SetAccessibleName(tk::Ansi("Tekst zdarzenia"));

  Edit51.SetText("1");
  Edit51.SetMaxTyped(kMaxTypedNumber);
  Edit51.SetRightToLeftReading(true);
  Edit51.SetAccessibleName(tk::Ansi("Nr zdarzenia"));
  UpDown1.SetPosition(1);
  UpDown1.SetAccessibleName(tk::Ansi("Nr zdarzenia"));
  Edit50.SetAccessibleName(tk::Ansi("Tytuł gry"));
  Edit31.SetAccessibleName(tk::Ansi("Autor gry"));

  // Goes by the table because the field numbers do not follow the rows evenly: option 5 has Edit5
  // with Edit26 to Edit30, option 6 has Edit32 with Edit35 to Edit39.
  for (int option = 1; option <= kOptions; ++option) {
    const OptionRow& row = RowOfOption(option);
    tk::Edit& caption = this->*row.caption.member;
    caption.SetFont(tk::kWindowFont, tk::kControlFontHeight);
    caption.SetAccessibleName(tk::Ansi("Dostępne możliwości: ") + std::to_string(option));
    for (int field = 1; field <= kFields; ++field) {
      tk::Edit& number = this->*row.numbers[field - 1].member;
      number.SetFont(tk::kWindowFont, tk::kControlFontHeight);
      number.SetMaxTyped(kMaxTypedNumber);
      number.SetAccessibleName(FieldName(option, field));
    }
  }
  // The window's own font after the controls' own: set before them, it
  // would be passed down to every control only to be replaced.
  SetFont(tk::kWindowFont, tk::kWindowFontHeight);

  for (tk::FileDialog* dialog : std::initializer_list<tk::FileDialog*>{&OpenDialog1, &SaveDialog1}) {
    dialog->Filter = StoryFilter();
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "prj";
  }

  // UpDown1 is no tab stop: Tab passes it by.
  SetTabOrder({&Memo1,  &Edit1,  &Edit2,   &Edit3,   &Edit4,   &Edit5,   &Edit6,   &Edit7,    &Edit8,  &Edit9,
               &Edit10, &Edit11, &Edit12,  &Edit13,  &Edit14,  &Edit15,  &Edit16,  &Edit17,   &Edit18, &Edit19,
               &Edit20, &Edit21, &Edit22,  &Edit23,  &Edit24,  &Edit25,  &Edit26,  &Edit27,   &Edit28, &Edit29,
               &Edit30, &Edit31, &Button1, &Button2, &Button3, &Edit32,  &Edit33,  &Edit34,   &Edit35, &Edit36,
               &Edit37, &Edit38, &Edit39,  &Edit40,  &Edit41,  &Edit42,  &Edit43,  &Edit44,   &Edit45, &Edit46,
               &Edit47, &Edit48, &Edit49,  &Edit50,  &Edit51,  &Button4, &Button5, &CheckBox1});

  FollowTyping();
  document_.OnShow = [this](Shown what) { ShowDocument(what); };
  // The editor is hidden before the callback runs, because OnPlayGame counts on that.
  document_.OnPlay = [this] {
    Hide();
    if (OnPlayGame) OnPlayGame();
  };

  OnActivate = [this] { FormActivate(); };
  UpDown1.OnClick = [this] { UpDown1Click(); };
  Edit51.OnKeyDown = [this](int key) { Edit51KeyDown(key); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  Button5.OnClick = [this] { Button5Click(); };

  // Where desktop users look for the commands: each runs its button's handler.
  AddShortcut("Ctrl+N", [this] { Button1Click(); });
  AddShortcut("Ctrl+O", [this] { Button2Click(); });
  // Saving again: into the project file of the story, as "Zapisz" without its
  // dialog; with none yet, "Zapisz" itself.
  AddShortcut("Ctrl+S", [this] {
    if (document_.ProjectPath().empty()) {
      Button3Click();
    } else {
      document_.SaveAgain();
    }
  });
  AddShortcut("F1", [this] { Button4Click(); });
  AddShortcut("F5", [this] { TestPlay(engine::kStartEvent); });
  // CurrentEvent is read when the keys are pressed, not when the shortcut is added: with event 7
  // current, Shift+F5 plays from 7 while F5 still plays from 1.
  AddShortcut("Shift+F5", [this] { TestPlay(CurrentEvent); });
  AddShortcut("Ctrl+Q", [this] { Button5Click(); });
  // Undo and redo work on the document, not on the field that has the focus.
  SetUndoKeys([this] { document_.Undo(); }, [this] { document_.Redo(); });
  // The callback is tested at the key press, so it may be assigned after construction; while it is
  // empty the keys do nothing.
  AddShortcut("Ctrl+Shift+H", [this] {
    if (OnHistory) OnHistory();
  });
  AddShortcut("Ctrl+Shift+B", [this] {
    if (OnBackups) OnBackups();
  });
  // The three keys share one callback that is not told which of them was pressed.
  for (const char* keys : {"Ctrl+F", "F2", "Ctrl+H"}) {
    AddShortcut(keys, [this] {
      if (OnOverview) OnOverview();
    });
  }
}

}  // namespace talevorn
