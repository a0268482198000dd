/*
 * Gives tests the Qt widgets behind toolkit objects, and reads list cells through the view's own
 * model, so that a test sees the data the view draws from.
 */
#include "toolkit/testing/widgets.h"

#include <QAbstractItemView>
#include <QPoint>

#include "toolkit/controls.h"
#include "toolkit/list_view.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/list_roles.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/up_down_widget.h"

namespace tk::testing {

QWidget* Widget(const Control& control) { return detail::WidgetOf(control); }

QWidget* Window(const Form& form) { return detail::WindowOf(form); }

// The cast is unchecked: it relies on an UpDown being backed by an UpDownWidget.
QAbstractButton* UpArrow(const UpDown& upDown) { return static_cast<UpDownWidget*>(detail::WidgetOf(upDown))->up; }

QAbstractButton* DownArrow(const UpDown& upDown) { return static_cast<UpDownWidget*>(detail::WidgetOf(upDown))->down; }

namespace {

QModelIndex CellIndex(const ListView& list, int row, int column) {
  const auto* view = static_cast<QAbstractItemView*>(detail::WidgetOf(list));
  return view->model()->index(row, column);
}

}  // namespace

std::string ListText(const ListView& list, int row, int column) {
  return detail::ToAnsi(CellIndex(list, row, column).data(Qt::DisplayRole).toString());
}

// Marks come out of the model as a list of QPoint, x and y filling the two fields in order:
// QPoint(3, 2) becomes {3, 2}. A cell without the role gives an empty list.
std::vector<TextMark> ListMarks(const ListView& list, int row, int column) {
  std::vector<TextMark> marks;
  for (const QVariant& mark : CellIndex(list, row, column).data(detail::kMarksRole).toList()) {
    marks.push_back({mark.toPoint().x(), mark.toPoint().y()});
  }
  return marks;
}

}  // namespace tk::testing
