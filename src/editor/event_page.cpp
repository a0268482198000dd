/*
 * Carries typing from the fields to the document and the document's state back into the fields,
 * and moves between events. The change handlers stay silent while showing_ is set, which
 * ShowDocument does as it fills the fields. Each move commits the page before it loads another
 * event, so that edits go to the event they were typed for.
 */
#include <cstdint>
#include <string>

#include "editing/number_conversion.h"
#include "editor/editor_window.h"
#include "editor/event_page_fields.h"
#include "model/story.h"

namespace talevorn {

tk::Edit& TForm1::CaptionField(int option) { return this->*RowOfOption(option).caption.member; }

tk::Edit& TForm1::NumberField(int option, int field) { return this->*RowOfOption(option).numbers[field - 1].member; }

void TForm1::FollowTyping() {
  Memo1.OnChange = [this] {
    if (!showing_) document_.TypePageText(0, Memo1.Text());
  };
  for (int option = 1; option <= kOptions; ++option) {
    tk::Edit& caption = CaptionField(option);
    // The option number is copied because the loop variable is gone when the handler runs; caption
    // refers to a member of the form.
    caption.OnChange = [this, option, &caption] {
      if (!showing_) document_.TypePageText(option, caption.Text());
    };
    for (int field = 1; field <= kFields; ++field) {
      tk::Edit& number = NumberField(option, field);
      number.OnChange = [this, option, field, &number] {
        if (!showing_) document_.TypePageNumber(option, field, number.Text());
      };
    }
  }
  Edit50.OnChange = [this] {
    if (!showing_) document_.TypeTitle(Edit50.Text());
  };
  Edit31.OnChange = [this] {
    if (!showing_) document_.TypeAuthor(Edit31.Text());
  };
  CheckBox1.OnChange = [this] {
    if (!showing_) document_.TypeStateSaving(CheckBox1.Checked());
  };
}

void TForm1::ShowPage() {
  const EventPage& page = document_.Page();
  Memo1.SetText(page.texts[0]);
  for (int option = 1; option <= kOptions; ++option) {
    CaptionField(option).SetText(page.texts[option]);
    for (int field = 1; field <= kFields; ++field) NumberField(option, field).SetText(page.numbers[option][field - 1]);
  }
}

void TForm1::ShowDocument(Shown what) {
  showing_ = true;
  // A refresh of the page alone leaves Edit51 as it is, so a number half typed there survives.
  if (what == Shown::Story) {
    const StoryFields& fields = document_.Fields();
    CheckBox1.SetChecked(fields.stateSaving);
    Edit51.SetText(std::to_string(CurrentEvent));
    UpDown1.SetPosition(CurrentEvent);
    Edit50.SetText(fields.title);
    Edit31.SetText(fields.author);
  }
  ShowPage();
  showing_ = false;
}

void TForm1::UpDown1Click() {
  Edit51.SetText(std::to_string(UpDown1.Position()));
  document_.CommitPage();
  document_.LoadEvent(UpDown1.Position());
}

void TForm1::Edit51KeyDown(int key) {
  if (key != tk::kKeyEnter) return;
  document_.CommitPage();
  // Text such as "12a" makes StrToInt throw: the page is already committed by then, but no event
  // is loaded and UpDown1 stays put.
  document_.LoadEvent(StrToInt(Edit51.Text()));
  UpDown1.SetPosition(CurrentEvent);
}

void TForm1::GoToEvent(std::int32_t e) {
  document_.CommitPage();
  document_.LoadEvent(e);
  UpDown1.SetPosition(CurrentEvent);
  Edit51.SetText(std::to_string(e));
}

}  // namespace talevorn
