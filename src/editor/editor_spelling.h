#pragma once

// Spelling in the editor's text fields: the event's text, the eight option
// captions, the title and the author (never a number field). Misspelled
// words are underlined as the author types; the right-click menu offers
// the dictionary's suggestions, "Dodaj do słownika" and a switch that turns
// checking off and on for the rest of the run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "spelling/speller_loading.h"
#include "toolkit/context_menu.h"
#include "toolkit/controls.h"

namespace talevorn {

class EditorSpelling {
 public:
  EditorSpelling(tk::Memo& text, std::vector<tk::Edit*> fields);
  EditorSpelling(const EditorSpelling&) = delete;
  EditorSpelling& operator=(const EditorSpelling&) = delete;

  // Checks the fields with the speller being loaded, checking on; a later
  // call puts another speller in its place. Without a speller (no
  // dictionary) nothing is underlined and the menu says so.
  // Until the speller is read, the fields are checked by nothing and do not
  // wait for it; once it is, they are checked again.
  void Start(spelling::SpellerLoading loading);
  // Takes the fields' menus and underlining before a later Start, so that
  // the spelling entries come first in the menus; until Start the menus
  // offer no spelling and nothing is underlined.
  void Attach();
  // Whether Start has been called.
  bool Started() const { return started_; }
  bool On() const { return on_; }
  // Whether the speller of the last Start has been read (or found missing).
  bool Loaded() const { return loaded_; }
  // At the program's end, after the message loop: see
  // SpellerLoading::LeaveToProcessEnd. Nothing is checked afterwards.
  void LeaveToProcessEnd();

 private:
  template <typename Field>
  void AttachTo(Field& field);
  std::vector<tk::TextRange> Misspellings(std::string_view text);
  // The spelling entries for the word at the menu's position in the field's text.
  template <typename Field>
  void Offer(tk::ContextMenu& menu, Field& field);
  void AddToDictionary(const std::string& word);
  void SetOn(bool on);
  void FindAgain();

  tk::Memo& text_;
  std::vector<tk::Edit*> fields_;
  spelling::SpellerLoading loading_;
  bool loaded_ = false;
  int generation_ = 0;  // of Start, so that an earlier loading's end is not taken for this one's
  // Gone with this object, for the loading's end that reaches the loop later.
  std::shared_ptr<EditorSpelling*> self_ = std::make_shared<EditorSpelling*>(this);
  bool attached_ = false;
  bool started_ = false;
  bool on_ = true;
};

}  // namespace talevorn
