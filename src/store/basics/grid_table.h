#pragma once

#include <string>
#include <string_view>
#include <vector>

// A grid of text cells as the windows and reports keep it, on screen or
// hidden: the fixed rows on top hold the headings, the rows below them the
// data. Column widths and row heights are in twips; a row of height 0 is
// hidden.
namespace zephra::store {

inline constexpr int kGridRowHeight = 240;
inline constexpr int kGridColWidth = 960;

// How a column's cells sit across it: `General` is the grid's own way, the
// others are set for the column.
enum class ColumnAlignment { General, Left, Centre, Right };

class GridTable {
 public:
  GridTable() : GridTable(std::vector<std::string>{}) {}
  // One fixed row holding `headings`.
  explicit GridTable(std::vector<std::string> headings);
  // Blank cells.
  GridTable(int rows, int cols, int fixedRows);

  // Rows including the fixed rows.
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return static_cast<int>(widths_.size()); }
  int FixedRows() const { return fixed_; }
  // Rows added are blank and of the standard height; rows dropped go from
  // the bottom. Never fewer rows than the fixed ones.
  void SetRows(int rows);
  // Columns added are blank and of the standard width.
  void SetCols(int cols);
  // Drops every data row.
  void ClearData();
  // Appends a blank data row and returns its number.
  int AddRow();
  std::string& Cell(int row, int col);
  const std::string& Cell(int row, int col) const;

  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  ColumnAlignment ColAlignment(int col) const;
  void SetColAlignment(int col, ColumnAlignment alignment);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  bool RowHidden(int row) const { return RowHeight(row) == 0; }

  // Sorts the data rows on one column, each row with its height; equal
  // cells keep their rows' order. Two cells that both read as numbers
  // compare by value, others as text.
  void SortAscending(int col);
  void SortDescending(int col);

 private:
  void Sort(int col, bool descending);
  void CheckRow(int row) const;
  void CheckCol(int col) const;

  int fixed_;
  std::vector<int> widths_;
  std::vector<ColumnAlignment> aligns_;
  std::vector<int> heights_;
  std::vector<std::vector<std::string>> cells_;
};

// True when the whole text, blanks around it aside, reads as a decimal
// number ("12", " .300", "-3").
bool IsNumericText(std::string_view text);

// A sort key as a cell holds it: whole numbers without a point, others with
// up to 15 significant digits.
std::string KeyText(double value);

}  // namespace zephra::store
