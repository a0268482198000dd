/*
 * Runs one window over two models: overview_ feeds the list of events and preview_ the list of
 * matches to replace. A change in the story ends in Refresh, which rebuilds the overview and then
 * the preview, while a new find only filters the overview again. The cells come from callbacks
 * that read the models, so a model has to be brought up to date before its list is given rows.
 * Replacements go to the document, and only after a fresh search has given the same matches as the
 * preview.
 */
#include "overview/overview_window.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "check/finding_text.h"
#include "check/stats_text.h"
#include "editing/story_replace.h"
#include "editing/typed_story.h"
#include "model/story_limits.h"
#include "overview/find_text.h"
#include "toolkit/application.h"
#include "toolkit/text.h"
#include "toolkit/window_font.h"

namespace talevorn {

// Starts out null, and the constructor does not set it.
TForm4* Form4 = nullptr;

namespace {

constexpr int kClientWidth = 760;
constexpr int kClientHeight = 712;

// The values are positions in what Columns() returns, and Cell switches on them, so a new column
// must go in the same place in both.
enum Column { kNumber, kText, kCaptions, kTargets, kIncoming, kProblems, kPathLength, kWords };

// Where a find's first match in a text lies further in than this, the cell
// starts a little before it, so that it shows.
constexpr std::size_t kMatchLead = 40;
// Must not exceed kMatchLead: TextCell subtracts it from a start that is only known to lie beyond
// kMatchLead.
constexpr std::size_t kBeforeMatch = 16;
// More than a cell can show; the list cuts it at the column's edge.
constexpr std::size_t kCellBytes = 240;
constexpr char kEllipsis = '\x85';  // "…" in Windows-1250

// Tied to the order of MatchColumns() in the same way; MatchCell switches on these.
enum MatchColumn { kMatchEvent, kMatchField, kMatchBefore, kMatchAfter };

std::vector<tk::ListColumn> MatchColumns() {
  return {{tk::Ansi("Nr"), 72, tk::Alignment::Left},
          {tk::Ansi("Pole"), 72, tk::Alignment::Left},
          {tk::Ansi("Przed zamianą"), 296, tk::Alignment::Left},
          {tk::Ansi("Po zamianie"), 288, tk::Alignment::Left}};
}

// The context with `middle` in place of the match, marked.
tk::ListCell ContextCell(const MatchContext& context, const std::string& middle) {
  // The mark covers `middle` alone: with 10 bytes before it and a middle of 4 bytes, the mark is
  // {10, 4}. An empty replacement gives a mark of length 0.
  return {context.before + middle + context.after,
          {{static_cast<int>(context.before.size()), static_cast<int>(middle.size())}}};
}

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
  // Findings with no option above 0 get no prefix; option 3 puts "opcja 3: " in front.
  const std::string option = f.option > 0 ? "opcja " + std::to_string(f.option) + ": " : "";
  return option + check::FindingText(f);
}

// The events of a shortest play to it; a dash where none can reach it.
std::string PathLengthText(const OverviewEntry& entry) {
  // Tested before the length, because an event the search left open would otherwise show a dash,
  // as if it were unreachable, when its length is 0.
  if (entry.undecided) return "?";
  return entry.pathLength > 0 ? std::to_string(entry.pathLength) : tk::Ansi("—");
}

std::string Joined(const std::vector<check::Finding>& findings) {
  std::string joined;
  for (const check::Finding& finding : findings) {
    if (!joined.empty()) joined += "; ";
    joined += ProblemText(finding);
  }
  // ProblemText applies no tk::Ansi itself, so the finished string is converted once, here and
  // likewise in ShowRows.
  return tk::Ansi(joined);
}

tk::ListCell Marked(std::string text, const std::vector<std::string>& words) {
  tk::ListCell cell{std::move(text), {}};
  // Searches cell.text because `text` has been moved from by now.
  for (const Stretch& place : PlacesOf(words, FoldedForFind(cell.text))) {
    cell.marks.push_back({place.start, place.length});
  }
  return cell;
}

// The start of the text, or the stretch of it where the find first matches.
tk::ListCell TextCell(const std::string& text, const std::vector<std::string>& words) {
  const std::vector<Stretch> places = PlacesOf(words, FoldedForFind(text));
  std::size_t from = 0;
  // A first match at byte 40 still leaves the cell starting at 0. One at byte 100 starts it at 84,
  // and the ellipsis then puts the match at byte 17 of the cell.
  if (!places.empty() && static_cast<std::size_t>(places.front().start) > kMatchLead) {
    from = places.front().start - kBeforeMatch;
  }
  std::string shown = text.substr(from, kCellBytes);
  if (from > 0) shown.insert(shown.begin(), kEllipsis);
  // Marked searches again in the cut text, because the cut and the ellipsis have shifted the
  // places found in the whole text.
  return Marked(std::move(shown), words);
}

// Every caption; during a find, only those holding a word.
tk::ListCell CaptionsCell(const OverviewEntry& entry, const std::vector<std::string>& words) {
  std::string shown;
  for (int k = 1; k <= kOptions; ++k) {
    const std::string& caption = entry.captions[k];
    if (caption.empty()) continue;
    // One word is enough for a caption to be listed, though the entry as a whole must hold all of
    // them: the other words may stand in its text or in another caption.
    if (!words.empty() && PlacesOf(words, FoldedForFind(caption)).empty()) continue;
    if (!shown.empty()) shown += " | ";
    shown += std::to_string(k) + ". " + caption;
    // Tested after a caption is added, so the last one stays whole and the string may run past
    // kCellBytes; later captions are left out.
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

// Builds the controls, names them for accessibility and ties their events to the handlers. No rows
// are made here: stale_ starts as true, so the first Open fills the lists. The handlers capture
// `this`, so the form has to stay at one address.
TForm4::TForm4(EditingDocument& document)
    : tk::Form("Form4", kClientWidth, kClientHeight),
      Label1(*this, "Label1", 16, 16, 72, 24, tk::Ansi("Szukaj:"), tk::Alignment::Left),
      Edit1(*this, "Edit1", 96, 16, 648, 24),
      ListView1(*this, "ListView1", 16, 112, 728, 256, Columns()),
      Label2(*this, "Label2", 16, 376, 728, 25, "", tk::Alignment::Left),
      Label3(*this, "Label3", 16, 640, 728, 25, "", tk::Alignment::Left),
      Button1(*this, "Button1", 600, 672, 65, 25, tk::Ansi("Przejdź")),
      Button2(*this, "Button2", 672, 672, 72, 25, tk::Ansi("Zamknij")),
      Button3(*this, "Button3", 16, 672, 112, 25, tk::Ansi("Historia zmian")),
      Label4(*this, "Label4", 16, 48, 72, 24, tk::Ansi("Zamień na:"), tk::Alignment::Left),
      Edit2(*this, "Edit2", 96, 48, 648, 24),
      CheckBox1(*this, "CheckBox1", 16, 80, 72, 24, tk::Ansi("Teksty")),
      CheckBox2(*this, "CheckBox2", 96, 80, 80, 24, tk::Ansi("Podpisy")),
      CheckBox3(*this, "CheckBox3", 184, 80, 64, 24, tk::Ansi("Tytuł")),
      CheckBox4(*this, "CheckBox4", 256, 80, 72, 24, tk::Ansi("Autor")),
      CheckBox5(*this, "CheckBox5", 360, 80, 112, 24, tk::Ansi("Wielkość liter")),
      CheckBox6(*this, "CheckBox6", 480, 80, 96, 24, tk::Ansi("Całe słowa")),
      CheckBox7(*this, "CheckBox7", 584, 80, 160, 24, tk::Ansi("Bez polskich znaków")),
      ListView2(*this, "ListView2", 16, 408, 728, 192, MatchColumns()),
      Label5(*this, "Label5", 16, 608, 496, 25, "", tk::Alignment::Left),
      Button4(*this, "Button4", 520, 608, 88, 25, tk::Ansi("Zamień")),
      Button5(*this, "Button5", 616, 608, 128, 25, tk::Ansi("Zamień wszystkie")),
      Button6(*this, "Button6", 136, 672, 112, 25, tk::Ansi("Kopie zapasowe")),
      document_(document) {
  SetCaption(tk::Ansi("Przegląd historii"));
  SetFont(tk::kWindowFont, tk::kControlFontHeight);
  for (tk::Control* control : std::initializer_list<tk::Control*>{
           &Label1, &Edit1, &ListView1, &Label2, &Label3, &Button1, &Button2, &Button3, &Label4, &Edit2, &CheckBox1,
           &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &ListView2, &Label5, &Button4,
           &Button5, &Button6}) {
    control->SetFont(tk::kWindowFont, tk::kControlFontHeight);
  }
  Edit1.SetAccessibleName(tk::Ansi("Szukaj w tekstach i podpisach"));
  ListView1.SetAccessibleName(tk::Ansi("Zdarzenia historii"));
  Label2.SetAccessibleName(tk::Ansi("Podsumowanie"));
  Label3.SetAccessibleName(tk::Ansi("Statystyka historii"));
  Edit2.SetAccessibleName(tk::Ansi("Zamień na"));
  CheckBox1.SetAccessibleName(tk::Ansi("Zamieniaj w tekstach zdarzeń"));
  CheckBox2.SetAccessibleName(tk::Ansi("Zamieniaj w podpisach opcji"));
  CheckBox3.SetAccessibleName(tk::Ansi("Zamieniaj w tytule"));
  CheckBox4.SetAccessibleName(tk::Ansi("Zamieniaj w autorze"));
  CheckBox5.SetAccessibleName(tk::Ansi("Rozróżniaj wielkość liter"));
  CheckBox6.SetAccessibleName(tk::Ansi("Tylko całe słowa"));
  CheckBox7.SetAccessibleName(tk::Ansi("Litery z ogonkami jak bez nich"));
  ListView2.SetAccessibleName(tk::Ansi("Miejsca do zamiany"));
  Label5.SetAccessibleName(tk::Ansi("Liczba miejsc do zamiany"));
  // A replacement starts out looking in all four places and minding case, with whole words and the
  // diacritics rule off. The boxes are set before their OnChange is attached, so this cannot start
  // a search during construction.
  for (tk::CheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5}) box->SetChecked(true);
  // Tab goes from the find straight to the replacement and only then to the event list, which
  // differs from the order of construction.
  SetTabOrder({&Edit1, &Edit2, &ListView1, &Button1, &Button2, &Button3, &Button6, &CheckBox1, &CheckBox2, &CheckBox3,
               &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &ListView2, &Button4, &Button5});
  Edit1.Steer(ListView1);

  Edit1.OnChange = [this] { Edit1Change(); };
  ListView1.OnChoose = [this](int row) { ListView1Choose(row); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  AddShortcut("Esc", [this] { Button2Click(); });
  AddShortcut("Ctrl+Shift+H", [this] { Button3Click(); });

  // What "Po zamianie" shows follows the typing at once.
  Edit2.OnChange = [this] { ListView2.CellsChanged(); };
  Edit2.OnEnter = [this] { Button5Click(); };
  for (tk::CheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7}) {
    // Scope and rules are read when the matches are sought, so a changed box needs a new search,
    // which ticks everything again. The event list is left alone, since the overview's find does
    // not look at the boxes.
    box->OnChange = [this] {
      PreviewMatches();
      ShowMatches();
    };
  }
  ListView2.ShowTickBoxes();
  ListView2.OnTick = [this](int row, bool ticked) {
    // A tick changes no row, so only the counts are written again.
    preview_.SetTicked(static_cast<std::size_t>(row), ticked);
    ShowMatchCounts();
  };
  ListView2.OnChoose = [this](int row) {
    const TextMatch& match = preview_.Matches().at(static_cast<std::size_t>(row));
    // Event 0 stands for the title or the author, which have no event to go to.
    if (match.event != 0 && OnGoToEvent) OnGoToEvent(match.event);
  };
  Button4.OnClick = [this] { Button4Click(); };
  Button5.OnClick = [this] { Button5Click(); };
  AddShortcut("Ctrl+H", [this] {
    Edit1.SetFocus();
    Edit1.SelectAll();
  });
  // The undo keys work on the document, so a replacement can be taken back without leaving this
  // window.
  SetUndoKeys([this] { document_.Undo(); }, [this] { document_.Redo(); });
  Button6.OnClick = [this] { Button6Click(); };
  AddShortcut("Ctrl+Shift+B", [this] { Button6Click(); });
}

void TForm4::Open() {
  // While hidden, the window only notes that it is stale. Refreshing before Show makes it appear
  // with current rows.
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
  // Folds a burst of typing into one refresh: ten calls before the posted task runs post it once.
  // The task clears the flag before it refreshes, so typing after that posts anew.
  if (refreshPosted_) return;
  refreshPosted_ = true;
  // The task holds a weak pointer so that it does not keep self_ alive; lock() then fails once the
  // form is destroyed, before any member is touched.
  tk::Application::Instance().Post([self = std::weak_ptr<TForm4*>(self_)] {
    const std::shared_ptr<TForm4*> form = self.lock();
    if (!form) return;
    (*form)->refreshPosted_ = false;
    if ((*form)->Visible()) (*form)->Refresh();
  });
}

void TForm4::Refresh() {
  // Must be read before the rebuild, which refills the entries that the row numbers lead to. The
  // event number outlasts the rebuild; a row number may not.
  const std::int32_t current = CurrentRowEvent();
  {
    // `typed` lives just for the rebuild, which reads the story together with the uncommitted
    // typing. Drawing the rows does not need it, because the cells read overview_ and not the
    // story tables.
    const TypedStory typed(document_);
    overview_.Rebuild();
  }
  stale_ = false;
  ShowRows(current);
  PreviewMatches();
  ShowMatches();
}

void TForm4::Edit1Change() {
  const std::int32_t current = CurrentRowEvent();
  // Filters the entries there are, with no rebuild. The matches below do need a new search of the
  // story.
  overview_.Find(Edit1.Text());
  ShowRows(current);
  PreviewMatches();
  ShowMatches();
}

ReplaceScope TForm4::Scope() const {
  // Passed by position, so the boxes must stand in the order of the fields; the same goes for
  // Rules.
  return {CheckBox1.Checked(), CheckBox2.Checked(), CheckBox3.Checked(), CheckBox4.Checked()};
}

MatchRules TForm4::Rules() const { return {CheckBox5.Checked(), CheckBox6.Checked(), CheckBox7.Checked()}; }

void TForm4::PreviewMatches() {
  // What no story text can hold matches nothing, not the "?" it would stand as.
  if (!Edit1.Encodable()) {
    preview_.Clear();
    return;
  }
  // Has to last through the whole Find, which reads the story twice: for the matches and for the
  // text around them. Those stretches are copied, so the cells can be drawn after it is gone.
  const TypedStory typed(document_);
  preview_.Find(Edit1.Text(), Scope(), Rules(), document_.Fields());
}

void TForm4::ShowMatches() {
  // Only matches with a context get a row, so each row is a valid index for Context as well as for
  // Matches.
  ListView2.SetRows(static_cast<int>(preview_.Listed()),
                    [this](int row, int column) { return MatchCell(row, column); });
  ShowMatchCounts();
}

void TForm4::ShowMatchCounts() {
  std::string counts = "Miejsc: " + std::to_string(preview_.Matches().size()) +
                       ", do zamiany: " + std::to_string(preview_.TickedCount());
  // With 1500 matches the list has 1000 rows and this part says so, while both counts before it
  // still cover all 1500.
  if (preview_.Listed() < preview_.Matches().size()) {
    counts += ", na liście pierwsze " + std::to_string(preview_.Listed());
  }
  Label5.SetCaption(tk::Ansi(counts));
}

tk::ListCell TForm4::MatchCell(int row, int column) const {
  const std::size_t index = static_cast<std::size_t>(row);
  const TextMatch& match = preview_.Matches().at(index);
  switch (column) {
    case kMatchEvent:
      return {match.event != 0 ? std::to_string(match.event) : tk::Ansi("—"), {},
              preview_.Ticked(index) ? tk::Tick::Ticked : tk::Tick::Clear};
    case kMatchField:
      return {FieldName(match), {}};
    case kMatchBefore:
      return ContextCell(preview_.Context(index), preview_.Context(index).match);
    case kMatchAfter:
      // The replacement is read when the cell is asked for and is not kept in preview_, so typing
      // in Edit2 calls for new cells but no new search.
      return ContextCell(preview_.Context(index), Edit2.Text());
    default:
      return {};
  }
}

void TForm4::ReplaceMatches(const std::vector<TextMatch>& chosen) {
  // Comes before the test for an empty choice, so a replacement that cannot be encoded throws even
  // when nothing is ticked.
  if (!Edit2.Encodable()) throw ReplaceRefused();
  if (chosen.empty()) return;
  std::vector<TextMatch> now;
  {
    // The block ends this guard before PreviewMatches, which makes its own, and before the
    // document is changed.
    const TypedStory typed(document_);
    now = talevorn::FindMatches(Edit1.Text(), Scope(), Rules(), document_.Fields());
  }
  // The list was made before a change it has not followed yet.
  if (now != preview_.Matches()) {
    PreviewMatches();
    ShowMatches();
    return;
  }
  document_.Replace(chosen, Edit2.Text());
}

std::int32_t TForm4::CurrentRowEvent() const {
  const int row = ListView1.CurrentRow();
  const std::vector<int>& shown = overview_.Shown();
  // Two steps of indexing: a row leads into Shown, and the value there into Entries. With shown
  // {0, 3, 7}, row 2 is entry 7. Entries start at event 1, which leaves 0 free to mean none.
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
    // Also put before the first finding, because `story` is appended to the summary.
    story += "; ";
    // A finding kept for the story can still name a stored event, when it is about something
    // dropped on save; the number then tells which.
    if (IsStoredEvent(finding.event)) story += "zdarzenie " + std::to_string(finding.event) + ": ";
    story += ProblemText(finding);
  }
  Label2.SetCaption(tk::Ansi(summary + story));
  Label3.SetCaption(tk::Ansi(check::StatsSummary(overview_.Stats())));
}

tk::ListCell TForm4::Cell(int row, int column) const {
  // at() throws for a row beyond those shown, so the entry index it yields is one that the last
  // Find stored.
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
  // Button1Click passes on the list's current row unchecked, so a negative row or one past the end
  // is turned away here.
  if (row < 0 || row >= static_cast<int>(overview_.Shown().size())) return;
  const std::int32_t event = overview_.Entries()[overview_.Shown()[row]].event;
  if (OnGoToEvent) OnGoToEvent(event);
}

void TForm4::Button1Click() { ListView1Choose(ListView1.CurrentRow()); }

// Only hides: the find, the boxes and both models stay as they are for the next Open.
void TForm4::Button2Click() { Hide(); }

void TForm4::Button3Click() {
  // Calling an empty std::function throws, so a callback that has not been set is passed over.
  if (OnHistory) OnHistory();
}

void TForm4::Button4Click() {
  const int row = ListView2.CurrentRow();
  // Bounded by Listed and not by the number of matches, since only listed matches have rows.
  if (row < 0 || static_cast<std::size_t>(row) >= preview_.Listed()) return;
  // Takes the selected match whether it is ticked or not. The vector holds a copy, so a preview
  // made anew during the replacement cannot change it.
  ReplaceMatches({preview_.Matches()[static_cast<std::size_t>(row)]});
}

// Includes ticked matches past the end of the list, which have no row of their own.
void TForm4::Button5Click() { ReplaceMatches(preview_.TickedMatches()); }

void TForm4::Button6Click() {
  if (OnBackups) OnBackups();
}

}  // namespace talevorn
