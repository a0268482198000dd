/*
 * Joins a speller that is loaded in the background to the editor's text fields. Attach gives each
 * field two callbacks, one returning the misspelled ranges and one adding menu entries; both read
 * the current state when called, so a later Start changes the speller without registering anything
 * again. The end of a loading, a word added to the dictionary and the on/off switch each call
 * FindAgain to have the fields checked afresh.
 */
#include "editor/editor_spelling.h"

#include <algorithm>
#include <optional>

#include "spelling/speller.h"
#include "files/word_split.h"
#include "toolkit/application.h"
#include "toolkit/text.h"

namespace talevorn {
namespace {

std::string_view WordIn(std::string_view text, const WordSpan& word) {
  return text.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.length));
}

}  // namespace

EditorSpelling::EditorSpelling(tk::Memo& text, std::vector<tk::Edit*> fields)
    : text_(text), fields_(std::move(fields)) {}

void EditorSpelling::Start(spelling::SpellerLoading loading) {
  loading_ = std::move(loading);
  loaded_ = false;
  // If Start is called twice before the first loading ends, that loading's end arrives carrying 1
  // while generation_ is 2, and is ignored.
  const int generation = ++generation_;
  // The loading's end comes on its own thread; the fields are the loop's.
  loading_.WhenLoaded([self = std::weak_ptr(self_), generation] {
    // The weak pointer is locked only inside the posted call, on the loop's thread, so the loading
    // thread never touches this object.
    tk::Application::Instance().Post([self, generation] {
      const std::shared_ptr<EditorSpelling*> alive = self.lock();
      if (!alive || (*alive)->generation_ != generation) return;
      (*alive)->loaded_ = true;
      (*alive)->FindAgain();
    });
  });
  // A new Start turns checking on again even if the author had switched it off.
  on_ = true;
  started_ = true;
  if (attached_) {
    FindAgain();
    return;
  }
  Attach();
}

void EditorSpelling::Attach() {
  // Without this a second call would add another menu extender to every field.
  if (attached_) return;
  attached_ = true;
  AttachTo(text_);
  for (tk::Edit* field : fields_) AttachTo(*field);
}

template <typename Field>
void EditorSpelling::AttachTo(Field& field) {
  // Both callbacks keep this object's address, and the menu one the field's as well, so neither
  // may go away while the field can still call them.
  field.SetMisspellingFinder([this](std::string_view text) { return Misspellings(text); });
  field.AddContextMenuExtender([this, &field](tk::ContextMenu& menu) { Offer(menu, field); });
}

std::vector<tk::TextRange> EditorSpelling::Misspellings(std::string_view text) {
  // Before the dictionary is read nothing is underlined, so that a story
  // opened meanwhile does not wait for it.
  if (!on_ || !loaded_ || std::none_of(text.begin(), text.end(), [](char c) { return IsLetter(c); })) {
    return {};
  }
  spelling::Speller* speller = loading_.Get();
  // loaded_ also becomes true when no dictionary was found, so a null speller is still possible
  // here.
  if (speller == nullptr) return {};
  std::vector<tk::TextRange> ranges;
  for (const WordSpan& word : speller->Misspelled(text)) ranges.push_back({word.start, word.length});
  return ranges;
}

template <typename Field>
void EditorSpelling::Offer(tk::ContextMenu& menu, Field& field) {
  if (!started_) return;
  spelling::Speller* speller = loading_.Get();
  if (speller == nullptr) {
    menu.AddNote(tk::Ansi("Sprawdzanie pisowni niedostępne"));
    return;
  }
  const std::string text = field.Text();
  const std::optional<WordSpan> word = WordAt(text, menu.Position());
  if (on_ && word && !speller->Correct(WordIn(text, *word))) {
    // A copy, because WordIn returns a view into the local text, while the menu actions run after
    // this function has returned.
    const std::string misspelled(WordIn(text, *word));
    const std::vector<std::string> suggestions = speller->Suggestions(misspelled);
    if (suggestions.empty()) menu.AddNote(tk::Ansi("Brak podpowiedzi"));
    for (const std::string& suggestion : suggestions) {
      menu.AddAction(suggestion, [&field, span = *word, misspelled, suggestion] {
        // Only the word the menu was for, should the text have changed since.
        if (field.Text().compare(static_cast<std::size_t>(span.start), misspelled.size(), misspelled) == 0)
          field.ReplaceAsTyped({span.start, span.length}, suggestion);
      });
    }
    menu.AddAction(tk::Ansi("Dodaj do słownika"), [this, misspelled] { AddToDictionary(misspelled); });
  }
  // Stands outside the test above, so checking can be switched back on while it is off, and with
  // no word under the pointer.
  menu.AddCheck(tk::Ansi("Sprawdzaj pisownię"), on_, [this](bool on) { SetOn(on); });
}

void EditorSpelling::AddToDictionary(const std::string& word) {
  spelling::Speller& speller = *loading_.Get();
  // Accepting must precede FindAgain, or the word would be underlined again. Saving comes last, so
  // the underline does not wait for the write.
  speller.Accept(word);
  FindAgain();
  speller.SaveToPersonalList(word);
}

void EditorSpelling::LeaveToProcessEnd() {
  // With loaded_ cleared, Misspellings returns before it reaches loading_.
  loaded_ = false;
  loading_.LeaveToProcessEnd();
}

void EditorSpelling::SetOn(bool on) {
  on_ = on;
  FindAgain();
}

void EditorSpelling::FindAgain() {
  text_.FindMisspellingsAgain();
  for (tk::Edit* field : fields_) field->FindMisspellingsAgain();
}

}  // namespace talevorn
