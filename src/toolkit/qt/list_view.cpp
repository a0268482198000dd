/*
 * Shows rows of cells that the program hands over one at a time on request, and a line edit that
 * can drive such a list from the keyboard. SetRows stores a row count and a cell function in the
 * model; the view, the delegate and the key handling then ask that function whenever they need a
 * cell, so no cell text is kept here. Choices and ticks travel the other way, from the widget
 * through Dispatch to the handlers the program assigned. A find field only has to be steered to a
 * list once; after that it passes on the keys that move through or choose a row.
 */
#include "toolkit/list_view.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeView>

#include <algorithm>
#include <utility>

#include "toolkit/messages.h"
#include "toolkit/qt/form_window.h"
#include "toolkit/qt/list_roles.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/qt_text.h"

namespace tk {
namespace {

// Gives the horizontal part only; the callers add the vertical centring.
Qt::Alignment AlignmentOf(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre:
      return Qt::AlignHCenter;
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

// Holds the columns, a row count and the cell function, never the cells themselves. The function
// is called anew for each role that asks about a cell, so it has to stay callable until the next
// Reset and should be quick.
class ListModel : public QAbstractTableModel {
 public:
  ListModel(std::vector<ListColumn> columns, QObject* parent)
      : QAbstractTableModel(parent), columns_(std::move(columns)) {}

  // A valid parent is a row, and rows have no children: this is what keeps the tree view a flat
  // table.
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::ToolTipRole:
        return detail::FromAnsi(Cell(index).text);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(columns_[index.column()].alignment) | Qt::AlignVCenter);
      // An empty answer means no box at all, which differs from an unticked one. A single row can
      // go without a box by giving Tick::None.
      case Qt::CheckStateRole: {
        if (!ticks || index.column() != 0) return {};
        const Tick tick = Cell(index).tick;
        if (tick == Tick::None) return {};
        return tick == Tick::Ticked ? Qt::Checked : Qt::Unchecked;
      }
      // MarkDelegate takes the marks from Cell directly and not through this role.
      case detail::kMarksRole: {
        QVariantList marks;
        for (const TextMark& mark : Cell(index).marks) marks.push_back(QPoint(mark.start, mark.length));
        return marks;
      }
      default:
        return {};
    }
  }

  // A first-column cell with Tick::None is flagged as checkable too, but since data() gives it no
  // check state, it shows no box and a click toggles nothing.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Asked for every row: the cells are not.
    if (ticks && index.isValid() && index.column() == 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
  }

  // Stores nothing: the new state goes to onTick, and the box changes only when the cell function
  // reports it afterwards. It is reached from a click on the box, through the delegate, and from
  // the Space key in ListWidget.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!ticks || role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) return false;
    const bool ticked = value.toInt() == Qt::Checked;
    if (onTick) Dispatch([this, row = index.row(), ticked] { onTick(row, ticked); });
    // The whole row is announced, as a tick may change what the row's other cells say.
    emit dataChanged(index, index.siblingAtColumn(columnCount({}) - 1));
    return true;
  }

  // For cells whose contents changed while their number did not. Unlike Reset it keeps the current
  // row and the scroll position. An empty list has no first or last index to announce.
  void CellsChanged() {
    if (count_ > 0) emit dataChanged(index(0, 0), index(count_ - 1, columnCount({}) - 1));
  }

  std::function<void(int row, bool ticked)> onTick;
  bool ticks = false;

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({})) return {};
    if (role == Qt::DisplayRole) return detail::FromAnsi(columns_[section].caption);
    if (role == Qt::TextAlignmentRole)
      return QVariant::fromValue(AlignmentOf(columns_[section].alignment) | Qt::AlignVCenter);
    return {};
  }

  // Asked from painting, where nothing may be thrown into Qt.
  ListCell Cell(const QModelIndex& index) const {
    // Before the first Reset there is no function, and the cell is empty.
    if (!cell_ || index.row() >= count_) return {};
    try {
      return cell_(index.row(), index.column());
    } catch (...) {
      // A cell function that throws leaves its cell blank, and the other cells are still painted.
      return {};
    }
  }

  // The count and the function change together between the two reset calls, so that the view never
  // asks the new function about an old row. The reset also drops the current row, which is why
  // SetRows chooses one afterwards.
  void Reset(int count, std::function<ListCell(int, int)> cell) {
    beginResetModel();
    count_ = std::max(0, count);
    cell_ = std::move(cell);
    endResetModel();
  }

  int Width(int column) const { return columns_[column].width; }

 private:
  std::vector<ListColumn> columns_;
  int count_ = 0;
  std::function<ListCell(int, int)> cell_;
};

// Paints a cell's marked stretches on a bright background, the rest as the
// style paints any cell.
class MarkDelegate : public QStyledItemDelegate {
 public:
  MarkDelegate(const ListModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

  // A marked cell is painted in two steps: the style draws everything but the text (background,
  // selection, tick box), then the text is laid out and drawn on top with its marks.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ListCell cell = model_.Cell(index);
    if (cell.marks.empty()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    // Otherwise the style would draw the text as well, under the one drawn below.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    // The margin Qt's common style leaves beside an item's text, so that marked and plain cells
    // line up.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(margin, 0, -margin, 0);
    const QString shown = item.fontMetrics.elidedText(text, Qt::ElideRight, area.width());
    // An elided text ends in "…", which stands for what is cut, marks included.
    const qsizetype kept = shown.size() == text.size() ? shown.size() : std::max<qsizetype>(0, shown.size() - 1);
    QList<QTextLayout::FormatRange> ranges;
    // Marks are cut to what is left of the text. With 20 characters elided to 9 and the "…", kept
    // is 9: a mark at 7 of length 6 would end at 13 and is drawn from 7 to 9, while one starting
    // at 12 becomes 9 to 9 and is skipped. A negative start is cut to 0 in the same way.
    for (const TextMark& mark : cell.marks) {
      const qsizetype start = std::clamp<qsizetype>(mark.start, 0, kept);
      const qsizetype end = std::clamp<qsizetype>(qsizetype{mark.start} + mark.length, 0, kept);
      if (end <= start) continue;
      QTextLayout::FormatRange range;
      range.start = static_cast<int>(start);
      range.length = static_cast<int>(end - start);
      // Both colours are fixed, so a mark stays readable in a selected row and under a dark
      // palette.
      range.format.setBackground(QColor(255, 214, 0));
      range.format.setForeground(Qt::black);
      ranges.push_back(range);
    }
    QTextLayout layout(shown, item.font);
    layout.setFormats(ranges);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(area.width());
    layout.endLayout();

    // The painter is shared with the cells painted next, which must not inherit this pen and clip.
    painter->save();
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(area);
    const qreal height = line.isValid() ? line.height() : 0;
    layout.draw(painter, QPointF(area.left(), area.top() + (area.height() - height) / 2));
    painter->restore();
  }

 private:
  const ListModel& model_;
};

class ListWidget : public QTreeView {
 public:
  ListWidget(QWidget* parent, std::vector<ListColumn> columns)
      : QTreeView(parent), model_(new ListModel(std::move(columns), this)) {
    // The model comes first: the header has no sections to give a width to until it is set.
    setModel(model_);
    setItemDelegate(new MarkDelegate(*model_, this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view measure one row and take its height for the others, instead of asking for the
    // cells of each row.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tick boxes still work, as the delegate toggles them without opening an editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
    // The last column fills the remaining room, whatever width was given for it.
    header()->setStretchLastSection(true);
    for (int column = 0; column < model_->columnCount({}); ++column) setColumnWidth(column, model_->Width(column));
  }

  ListModel& Model() { return *model_; }
  std::function<void(int row)> onChoose;

  void Choose(int row) {
    if (onChoose) Dispatch([this, row] { onChoose(row); });
  }

 protected:
  // Enter chooses the current row and Space toggles its box. Without a current row, or for Space
  // without a box, the key keeps its usual meaning in the view.
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
      Choose(currentIndex().row());
      return;
    }
    if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
      // The box is in the first column, whichever column is current.
      const QModelIndex first = currentIndex().siblingAtColumn(0);
      const Tick tick = model_->Cell(first).tick;
      if (model_->ticks && tick != Tick::None) {
        model_->setData(first, tick == Tick::Ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return;
      }
    }
    QTreeView::keyPressEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
      QTreeView::mouseDoubleClickEvent(event);
      return;
    }
    // Made current before the choice is reported, so that a handler asking CurrentRow gets the row
    // that was clicked.
    setCurrentIndex(index);
    Choose(index.row());
  }

 private:
  ListModel* model_;
};

// The cast holds only for the widget of a ListView, whose constructor makes it a ListWidget.
ListWidget& List(QWidget* widget) { return *static_cast<ListWidget*>(widget); }

// The find field: every key that moves through a list goes to the list.
class FindWidget : public QLineEdit {
 public:
  explicit FindWidget(QWidget* parent) : QLineEdit(parent) { setClearButtonEnabled(true); }

  // Not owned. Null until Steer is called, and the field then handles these keys itself.
  ListWidget* steered = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (steered != nullptr) {
          // The list handles the key at once, and the line edit never sees it. So in a steered
          // field Enter chooses the list's row and does not raise returnPressed, which leaves
          // OnEnter uncalled.
          QCoreApplication::sendEvent(steered, event);
          return;
        }
        break;
      default:
        break;
    }
    QLineEdit::keyPressEvent(event);
  }
};

FindWidget& Find(QWidget* widget) { return *static_cast<FindWidget*>(widget); }

}  // namespace

ListView::ListView(Form& owner, const char* name, int left, int top, int width, int height,
                   std::vector<ListColumn> columns)
    : Control(owner, new detail::Native(new ListWidget(detail::WindowOf(owner), std::move(columns))), name, left,
              top, width, height) {
  ListWidget& list = List(detail::WidgetOf(*this));
  // OnChoose and OnTick are looked up when the event comes, so the program may assign or replace
  // them after construction.
  list.onChoose = [this](int row) {
    if (OnChoose) OnChoose(row);
  };
  list.Model().onTick = [this](int row, bool ticked) {
    if (OnTick) OnTick(row, ticked);
  };
}

// Sets the flag without asking for a repaint, so it belongs before SetRows.
void ListView::ShowTickBoxes() { List(detail::WidgetOf(*this)).Model().ticks = true; }

void ListView::CellsChanged() { List(detail::WidgetOf(*this)).Model().CellsChanged(); }

void ListView::SetRows(int count, std::function<ListCell(int row, int column)> cell) {
  ListWidget& list = List(detail::WidgetOf(*this));
  list.Model().Reset(count, std::move(cell));
  // The first row becomes current, or none when the list is empty.
  SetCurrentRow(count > 0 ? 0 : -1);
}

int ListView::RowCount() const { return List(detail::WidgetOf(*this)).Model().rowCount({}); }

int ListView::CurrentRow() const {
  const QModelIndex index = List(detail::WidgetOf(*this)).currentIndex();
  return index.isValid() ? index.row() : -1;
}

// Any row outside the list, -1 included, leaves nothing selected and no current row; CurrentRow
// then gives -1.
void ListView::SetCurrentRow(int row) {
  ListWidget& list = List(detail::WidgetOf(*this));
  if (row < 0 || row >= RowCount()) {
    list.selectionModel()->clear();
    return;
  }
  const QModelIndex index = list.Model().index(row, 0);
  list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list.scrollTo(index);
}

FindField::FindField(Form& owner, const char* name, int left, int top, int width, int height)
    : Control(owner, new detail::Native(new FindWidget(detail::WindowOf(owner))), name, left, top, width, height) {
  FindWidget& field = Find(detail::WidgetOf(*this));
  // textChanged also comes when SetText changes the text, so OnChange is not limited to what the
  // user types.
  QObject::connect(&field, &QLineEdit::textChanged, &field, [this] {
    if (OnChange) Dispatch(OnChange);
  });
  QObject::connect(&field, &QLineEdit::returnPressed, &field, [this] {
    if (OnEnter) Dispatch(OnEnter);
  });
}

std::string FindField::Text() const { return detail::ToAnsi(Find(detail::WidgetOf(*this)).text()); }

void FindField::SetText(const std::string& ansi) { Find(detail::WidgetOf(*this)).setText(detail::FromAnsi(ansi)); }

void FindField::SelectAll() { Find(detail::WidgetOf(*this)).selectAll(); }

// True when detail::Encodable gives the field's text back unchanged.
bool FindField::Encodable() const {
  const QString text = Find(detail::WidgetOf(*this)).text();
  return detail::Encodable(text) == text;
}

// A field steers one list at a time; a second call replaces the first list.
void FindField::Steer(ListView& list) { Find(detail::WidgetOf(*this)).steered = &List(detail::WidgetOf(list)); }

}  // namespace tk
