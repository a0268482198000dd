/*
 * Adds the extenders' entries to a standard menu and pops it up. PopUp gives each extender a
 * ContextMenu over the same PopUpMenu, and the entries go in through NewEntry ahead of the menu's
 * first standard action, so they stand above it in call order.
 */
#include "toolkit/context_menu.h"

#include "toolkit/messages.h"
#include "toolkit/qt/dispatch.h"
#include "toolkit/qt/pop_up_menu.h"
#include "toolkit/qt/qt_text.h"

namespace tk {
namespace {

QAction* NewEntry(detail::PopUpMenu& built, const std::string& caption) {
  auto* action = new QAction(detail::FromAnsi(caption), &built.menu);
  built.menu.insertAction(built.before, action);
  return action;
}

}  // namespace

// The menu is hidden by the time an entry's triggered signal comes.
void ContextMenu::AddAction(const std::string& caption, std::function<void()> handler) {
  QObject::connect(NewEntry(menu_, caption), &QAction::triggered, &menu_.menu,
                   [handler = std::move(handler)] { Dispatch(handler); });
}

void ContextMenu::AddCheck(const std::string& caption, bool checked, std::function<void(bool checked)> handler) {
  QAction* action = NewEntry(menu_, caption);
  action->setCheckable(true);
  action->setChecked(checked);
  // The signal carries the state after the click: an entry added checked first hands its handler
  // false.
  QObject::connect(action, &QAction::triggered, &menu_.menu,
                   [handler = std::move(handler)](bool now) { Dispatch([&] { handler(now); }); });
}

void ContextMenu::AddNote(const std::string& caption) { NewEntry(menu_, caption)->setEnabled(false); }

void detail::PopUp(QMenu* standard, const QPoint& global, int position,
                   const std::vector<ContextMenuExtender>& extenders) {
  // popup returns at once, so the menu deletes itself on closing, and the entries, its children,
  // go with it.
  standard->setAttribute(Qt::WA_DeleteOnClose);
  // An empty menu gives a null action here, and inserting before null appends.
  PopUpMenu built(*standard, standard->actions().value(0));
  for (const ContextMenuExtender& extend : extenders) {
    const qsizetype before = standard->actions().size();
    ContextMenu entries(built, position);
    // A failing extender has its failure shown; the menu comes up with what it added.
    detail::RunHandler([&] { extend(entries); });
    // Only an extender that added something gets a separator: 3 actions growing to 5 do, 3 staying
    // 3 do not.
    if (standard->actions().size() > before) standard->insertSeparator(built.before);
  }
  standard->popup(global);
}

}  // namespace tk
