#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>

#include <vector>

#include "toolkit/context_menu.h"

namespace tk::detail {

// A right-click menu being built: the program's entries go before the
// control's own, the first of which is `before`.
class PopUpMenu {
 public:
  PopUpMenu(QMenu& menu, QAction* before) : menu(menu), before(before) {}

  QMenu& menu;
  QAction* const before;
};

// Adds the extenders' entries above the control's own menu and brings the
// menu up at the global point; the menu goes once it is closed.
void PopUp(QMenu* standard, const QPoint& global, int position, const std::vector<ContextMenuExtender>& extenders);

}  // namespace tk::detail
