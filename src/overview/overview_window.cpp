#include "overview/overview_window.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "check/finding_text.h"
#include "check/stats_text.h"
#include "editing/typed_story.h"
#include "model/story_limits.h"
#include "overview/find_text.h"
#include "toolkit/application.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

TForm4* Form4 = nullptr;

namespace {

constexpr int kClientWidth = 760;
constexpr int kClientHeight = 528;

enum Column { kNumber, kText, kCaptions, kTargets, kIncoming, kProblems, kPathLength, kWords };

// Where a find's first match in a text lies further in than this, the cell
// starts a little before it, so that it shows.
constexpr std::size_t kMatchLead = 40;
constexpr std::size_t kBeforeMatch = 16;
// More than a cell can show; the list cuts it at the column's edge.
constexpr std::size_t kCellBytes = 240;
constexpr char kEllipsis = '\x85';  // "…" in Windows-1250

std::vector<tk::ListColumn> Columns() {
  return {{tk::Ansi("Nr"), 48, tk::Alignment::Right},
          {tk::Ansi("Tekst"), 184, tk::Alignment::Left},
          {tk::Ansi("Możliwości"), 144, tk::Alignment::Left},
          {tk::Ansi("Prowadzi do"), 80, tk::Alignment::Left},
          {tk::Ansi("Wejścia"), 56, tk::Alignment::Right},
          {tk::Ansi("Problemy"), 120, tk::Alignment::Left},
          {tk::Ansi("Droga"), 48, tk::Alignment::Right},
          {tk::Ansi("Słowa"), 48, tk::Alignment::Right}};
}

// A finding in the checker's words; the event is the row's.
std::string ProblemText(const check::Finding& f) {
  const std::string option = f.option > 0 ? "opcja " + std::to_string(f.option) + ": " : "";
  return option + check::FindingText(f);
}

// The events of a shortest play to it; a dash where none can reach it.
std::string PathLengthText(const OverviewEntry& entry) {
  if (entry.undecided) return "?";
  return entry.pathLength > 0 ? std::to_string(entry.pathLength) : tk::Ansi("—");
}

std::string Joined(const std::vector<check::Finding>& findings) {
  std::string joined;
  for (const check::Finding& finding : findings) {
    if (!joined.empty()) joined += "; ";
    joined += ProblemText(finding);
  }
  return tk::Ansi(joined);
}

tk::ListCell Marked(std::string text, const std::vector<std::string>& words) {
  tk::ListCell cell{std::move(text), {}};
  for (const Stretch& place : PlacesOf(words, FoldedForFind(cell.text))) {
    cell.marks.push_back({place.start, place.length});
  }
  return cell;
}

// The start of the text, or the stretch of it where the find first matches.
tk::ListCell TextCell(const std::string& text, const std::vector<std::string>& words) {
  const std::vector<Stretch> places = PlacesOf(words, FoldedForFind(text));
  std::size_t from = 0;
  if (!places.empty() && static_cast<std::size_t>(places.front().start) > kMatchLead) {
    from = places.front().start - kBeforeMatch;
  }
  std::string shown = text.substr(from, kCellBytes);
  if (from > 0) shown.insert(shown.begin(), kEllipsis);
  return Marked(std::move(shown), words);
}

// Every caption; during a find, only those holding a word.
tk::ListCell CaptionsCell(const OverviewEntry& entry, const std::vector<std::string>& words) {
  std::string shown;
  for (int k = 1; k <= kOptions; ++k) {
    const std::string& caption = entry.captions[k];
    if (caption.empty()) continue;
    if (!words.empty() && PlacesOf(words, FoldedForFind(caption)).empty()) continue;
    if (!shown.empty()) shown += " | ";
    shown += std::to_string(k) + ". " + caption;
    if (shown.size() > kCellBytes) break;
  }
  return Marked(std::move(shown), words);
}

std::string TargetsText(const std::vector<std::int32_t>& targets) {
  std::string text;
  for (const std::int32_t target : targets) {
    if (!text.empty()) text += ", ";
    text += std::to_string(target);
  }
  return text;
}

}  // namespace

TForm4::TForm4(const EditingDocument& document)
    : tk::Form("Form4", kClientWidth, kClientHeight),
      Label1(*this, "Label1", 16, 16, 57, 24, tk::Ansi("Szukaj:"), tk::Alignment::Left),
      Edit1(*this, "Edit1", 80, 16, 664, 24),
      ListView1(*this, "ListView1", 16, 48, 728, 400, Columns()),
      Label2(*this, "Label2", 16, 456, 728, 25, "", tk::Alignment::Left),
      Label3(*this, "Label3", 256, 488, 336, 25, "", tk::Alignment::Left),
      Button1(*this, "Button1", 600, 488, 65, 25, tk::Ansi("Przejdź")),
      Button2(*this, "Button2", 672, 488, 72, 25, tk::Ansi("Zamknij")),
      Button3(*this, "Button3", 16, 488, 112, 25, tk::Ansi("Historia zmian")),
      Button4(*this, "Button4", 136, 488, 112, 25, tk::Ansi("Kopie zapasowe")),
      document_(document) {
  SetCaption(tk::Ansi("Przegląd historii"));
  SetFont(tk::kWindowFont, tk::kControlFontHeight);
  for (tk::Control* control : std::initializer_list<tk::Control*>{&Label1, &Edit1, &ListView1, &Label2, &Label3,
                                                                  &Button1, &Button2, &Button3, &Button4}) {
    control->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  }
  Edit1.SetAccessibleName(tk::Ansi("Szukaj w tekstach i podpisach"));
  ListView1.SetAccessibleName(tk::Ansi("Zdarzenia historii"));
  Label2.SetAccessibleName(tk::Ansi("Podsumowanie"));
  Label3.SetAccessibleName(tk::Ansi("Statystyka historii"));
  SetTabOrder({&Edit1, &ListView1, &Button1, &Button2, &Button3, &Button4});
  Edit1.Steer(ListView1);

  Edit1.OnChange = [this] { Edit1Change(); };
  ListView1.OnChoose = [this](int row) { ListView1Choose(row); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  AddShortcut("Esc", [this] { Button2Click(); });
  AddShortcut("Ctrl+Shift+H", [this] { Button3Click(); });
  AddShortcut("Ctrl+Shift+B", [this] { Button4Click(); });
}

void TForm4::Open() {
  if (stale_) Refresh();
  CentreOnDesktop();
  Show();
  Edit1.SetFocus();
  Edit1.SelectAll();
}

void TForm4::StoryChanged() {
  if (Visible()) {
    Refresh();
  } else {
    stale_ = true;
  }
}

void TForm4::PageTyped() {
  if (!Visible()) {
    stale_ = true;
    return;
  }
  if (refreshPosted_) return;
  refreshPosted_ = true;
  tk::Application::Instance().Post([self = std::weak_ptr<TForm4*>(self_)] {
    const std::shared_ptr<TForm4*> form = self.lock();
    if (!form) return;
    (*form)->refreshPosted_ = false;
    if ((*form)->Visible()) (*form)->Refresh();
  });
}

void TForm4::Refresh() {
  const std::int32_t current = CurrentRowEvent();
  {
    const TypedStory typed(document_);
    overview_.Rebuild();
  }
  stale_ = false;
  ShowRows(current);
}

void TForm4::Edit1Change() {
  const std::int32_t current = CurrentRowEvent();
  overview_.Find(Edit1.Text());
  ShowRows(current);
}

std::int32_t TForm4::CurrentRowEvent() const {
  const int row = ListView1.CurrentRow();
  const std::vector<int>& shown = overview_.Shown();
  return row >= 0 && row < static_cast<int>(shown.size()) ? overview_.Entries()[shown[row]].event : 0;
}

void TForm4::ShowRows(std::int32_t currentEvent) {
  const std::vector<int>& shown = overview_.Shown();
  ListView1.SetRows(static_cast<int>(shown.size()), [this](int row, int column) { return Cell(row, column); });
  // The rows stand in event order.
  const auto row = std::lower_bound(shown.begin(), shown.end(), currentEvent, [this](int index, std::int32_t e) {
    return overview_.Entries()[index].event < e;
  });
  if (row != shown.end() && overview_.Entries()[*row].event == currentEvent) {
    ListView1.SetCurrentRow(static_cast<int>(row - shown.begin()));
  }

  std::string summary = "Zdarzeń: " + std::to_string(overview_.Entries().size()) +
                        ", pokazanych: " + std::to_string(overview_.Shown().size()) +
                        ", z problemami: " + std::to_string(overview_.EntriesWithFindings());
  std::string story;
  for (const check::Finding& finding : overview_.StoryFindings()) {
    story += "; ";
    if (IsStoredEvent(finding.event)) story += "zdarzenie " + std::to_string(finding.event) + ": ";
    story += ProblemText(finding);
  }
  Label2.SetCaption(tk::Ansi(summary + story));
  Label3.SetCaption(tk::Ansi(check::StatsSummary(overview_.Stats())));
}

tk::ListCell TForm4::Cell(int row, int column) const {
  const OverviewEntry& entry = overview_.Entries()[overview_.Shown().at(row)];
  const std::vector<std::string>& words = overview_.Words();
  switch (column) {
    case kNumber:
      return {std::to_string(entry.event), {}};
    case kText:
      return TextCell(entry.text, words);
    case kCaptions:
      return CaptionsCell(entry, words);
    case kTargets:
      return {TargetsText(entry.targets), {}};
    case kIncoming:
      return {std::to_string(entry.incoming), {}};
    case kProblems:
      return {Joined(entry.findings), {}};
    case kPathLength:
      return {PathLengthText(entry), {}};
    case kWords:
      return {std::to_string(entry.words), {}};
    default:
      return {};
  }
}

void TForm4::ListView1Choose(int row) {
  if (row < 0 || row >= static_cast<int>(overview_.Shown().size())) return;
  const std::int32_t event = overview_.Entries()[overview_.Shown()[row]].event;
  if (OnGoToEvent) OnGoToEvent(event);
}

void TForm4::Button1Click() { ListView1Choose(ListView1.CurrentRow()); }

void TForm4::Button2Click() { Hide(); }

void TForm4::Button3Click() {
  if (OnHistory) OnHistory();
}

void TForm4::Button4Click() {
  if (OnBackups) OnBackups();
}

}  // namespace talevorn
