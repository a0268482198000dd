/*
 * Opens a control's context menu in a test, copies its visible entries and lets the test click
 * one. OpenMenu arms a reader for the next pop-up, sends the mouse or keyboard request, and waits
 * until the reader has acted; the callback given to it may call Choose on the menu while it is
 * still open.
 */
#include "pop_up_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "waiting.h"

namespace tk_test {

std::vector<MenuEntry> EntriesOf(const QMenu& menu) {
  std::vector<MenuEntry> entries;
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;
    // The label is trimmed on a copy: &Copy, a tab and Ctrl+C become plain Copy.
    entries.push_back({action->text().remove(u'&').section(u'\t', 0, 0), action->isEnabled(), action->isCheckable(),
                       action->isChecked(), action->isSeparator()});
  }
  return entries;
}

std::string Listing(const std::vector<MenuEntry>& entries) {
  std::string listing;
  for (const MenuEntry& entry : entries)
    listing += (entry.separator ? std::string("-") : entry.text.toStdString()) + "\n";
  return listing;
}

int IndexOf(const std::vector<MenuEntry>& entries, const QString& text) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].separator && entries[i].text == text) return static_cast<int>(i);
  }
  return -1;
}

std::vector<MenuEntry> OpenMenu(QWidget* target, QPoint at, const std::function<void(QMenu&)>& act, bool keyboard) {
  std::vector<MenuEntry> entries;
  // Set up before the request is sent, so that the menu it brings up is the one caught. It writes
  // to this function's locals, so the wait below has to come before the return.
  OnNextModal reader(
      [&](QWidget& shown) {
        auto& menu = static_cast<QMenu&>(shown);
        entries = EntriesOf(menu);
        if (act) act(menu);
        // A menu that act left open is closed here, so it does not outlast the call.
        if (menu.isVisible()) menu.close();
      },
      OnNextModal::Kind::PopUp);
  QWindow* window = target->window()->windowHandle();
  if (keyboard) {
    // The menu key's request, as the X11 platform makes it of the key and
    // Qt hands it to the focus widget (the offscreen platform makes none).
    const QPoint cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, cursor, target->mapToGlobal(cursor));
    QApplication::sendEvent(target, &request);
  } else {
    // Through the window system, where Qt turns a right click into the menu's request.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, window->mapFromGlobal(target->mapToGlobal(at)));
  }
  WaitFor([&reader] { return reader.Acted(); }, "the right-click menu");
  Settle();
  return entries;
}

void Choose(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    // Takes the first entry that matches after the same trimming as in EntriesOf, so text is given
    // without & or shortcut.
    if (action->isSeparator() || action->text().remove(u'&').section(u'\t', 0, 0) != text) continue;
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
    return;
  }
  ADD_FAILURE() << "no entry \"" << text.toStdString() << "\" in the menu:\n" << Listing(EntriesOf(menu));
}

}  // namespace tk_test
