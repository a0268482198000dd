#pragma once

// A list of many rows under column headings. It asks for the cells of the
// rows it shows only, so a list of ten thousand rows costs what its screen
// does. The arrows, Page Up/Down, Home and End move the current row; Enter
// and a double-click choose it.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/controls.h"

namespace tk {

// A stretch of a cell's text shown marked (a find's match), in bytes of the
// Windows-1250 text, which are its characters.
struct TextMark {
  int start;
  int length;
  bool operator==(const TextMark&) const = default;
};

// The tick box before the first cell's text in a list with tick boxes.
enum class Tick { None, Clear, Ticked };

struct ListCell {
  std::string text;  // Windows-1250, on one line
  std::vector<TextMark> marks;
  Tick tick = Tick::None;
};

struct ListColumn {
  std::string caption;  // Windows-1250
  int width;            // pixels; the last column takes what is left
  Alignment alignment;
};

class ListView : public Control {
 public:
  ListView(Form& owner, const char* name, int left, int top, int width, int height, std::vector<ListColumn> columns);

  // Replaces the rows; `cell` answers for any row below `count` and any column.
  // The current row becomes the first, or none without rows.
  void SetRows(int count, std::function<ListCell(int row, int column)> cell);
  int RowCount() const;
  // -1 when there is none.
  int CurrentRow() const;
  void SetCurrentRow(int row);
  // Each row gets a tick box before its first cell's text, ticked as that
  // cell says; the user ticks and clears it (OnTick).
  void ShowTickBoxes();
  // The cells may say something else now: the rows shown are asked again,
  // and the current row stays.
  void CellsChanged();
  // Enter on the current row, or a double-click on a row.
  std::function<void(int row)> OnChoose;
  // The user ticked or cleared a cell's tick box: a click on it, or Space on
  // the current row, which turns the tick of the row's first cell.
  std::function<void(int row, bool ticked)> OnTick;
};

// A single-line field for the words to find, which tells every change of its
// text. The keys that move through a list (Up, Down, Page Up, Page Down) and
// Enter go to the list it steers, so the user can type and choose at once.
// It takes any character typed: Text() gives "?" for one that Windows-1250
// cannot hold, and Encodable tells whether there is any.
class FindField : public Control {
 public:
  FindField(Form& owner, const char* name, int left, int top, int width, int height);

  std::string Text() const;
  void SetText(const std::string& ansi);
  void SelectAll();
  void Steer(ListView& list);
  bool Encodable() const;
  std::function<void()> OnChange;
  // Enter in a field that steers no list.
  std::function<void()> OnEnter;
};

}  // namespace tk
