#pragma once

#include <string>
#include <string_view>
#include <vector>

// A hidden table of text cells that the opening screen ranks its leaders
// with: row 0 holds the headings, the rows below it the data.
namespace zephra::shell {

class SortTable {
 public:
  SortTable() : SortTable(std::vector<std::string>{}) {}
  explicit SortTable(std::vector<std::string> headings);

  // Rows including the heading row.
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  // Drops every data row.
  void ClearData();
  // Appends an empty data row and returns its number.
  int AddRow();
  std::string& Cell(int row, int col);
  const std::string& Cell(int row, int col) const;

  // Sorts the data rows on one column; equal cells keep their row order.
  // Two cells that both read as numbers compare by value, others as text.
  void SortAscending(int col);
  void SortDescending(int col);

 private:
  void Sort(int col, bool descending);

  int cols_;
  std::vector<std::vector<std::string>> cells_;
};

// True when the whole text reads as a decimal number.
bool IsNumericText(std::string_view text);

// A key as the table stores it: whole numbers without a point, others with
// up to 15 significant digits.
std::string KeyText(double value);

}  // namespace zephra::shell
