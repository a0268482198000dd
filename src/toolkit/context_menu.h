#pragma once

// The right-click menu of a text control (Memo, Edit): the entries that the
// program's windows add to it stand above the control's own (undo, cut,
// copy, paste, ...), each extender's group set off from the next by a line.
// The menu comes up on a right click and on the keyboard's menu keys.

#include <functional>
#include <string>

namespace tk {

namespace detail {
// The window system's menu being built: only the toolkit's implementation knows it.
class PopUpMenu;
}  // namespace detail

class ContextMenu {
 public:
  ContextMenu(detail::PopUpMenu& menu, int position) : menu_(menu), position_(position) {}
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  // Where the menu was asked for, as a position in the control's Text(): the
  // place under the pointer, or the text cursor's for the keyboard.
  int Position() const { return position_; }

  // Captions are Windows-1250. A chosen entry's handler runs through the
  // toolkit's dispatch once the menu has closed.
  void AddAction(const std::string& caption, std::function<void()> handler);
  // A check mark that the choice turns over; the handler gets its new state.
  void AddCheck(const std::string& caption, bool checked, std::function<void(bool checked)> handler);
  // Text shown greyed, which cannot be chosen.
  void AddNote(const std::string& caption);

 private:
  detail::PopUpMenu& menu_;
  int position_;
};

// Adds a window's entries each time the menu comes up.
using ContextMenuExtender = std::function<void(ContextMenu& menu)>;

}  // namespace tk
