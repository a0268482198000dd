#pragma once

// A text control's right-click menu as the user meets it: brought up by a
// right click (through the window system, as a mouse sends it) or by the
// keyboard's menu key, read, and an entry clicked.

#include <QMenu>
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tk_test {

struct MenuEntry {
  QString text;  // without the "&" of a shortcut letter and the shortcut after a tab
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  bool separator = false;
};

std::vector<MenuEntry> EntriesOf(const QMenu& menu);
// The entries' texts, separators as "-", one a line: for failure messages.
std::string Listing(const std::vector<MenuEntry>& entries);
// Where the entry with this text stands in the menu; -1 when it is not there.
int IndexOf(const std::vector<MenuEntry>& entries, const QString& text);

// Brings the menu up by a right click at the point of the widget (or by the
// menu key when `keyboard`), waits for it, reads it and hands it to `act`,
// which may click an entry (Choose) or leave it, to be closed. Returns what
// the menu held; a menu that did not come up fails the test.
std::vector<MenuEntry> OpenMenu(QWidget* target, QPoint at, const std::function<void(QMenu&)>& act = {},
                                bool keyboard = false);
// A click on the entry with this text; fails the test when there is none.
void Choose(QMenu& menu, const QString& text);

}  // namespace tk_test
