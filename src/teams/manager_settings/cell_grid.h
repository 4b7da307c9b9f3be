#pragma once

#include <string>
#include <vector>

namespace zephra::teams {

// The texts of a grid's cells, row by row; a window copies them into its
// grid control.
class CellGrid {
 public:
  CellGrid(int rows, int columns) : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns)) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  std::string& operator()(int row, int column) { return cells_.at(Index(row, column)); }
  const std::string& operator()(int row, int column) const { return cells_.at(Index(row, column)); }

 private:
  std::size_t Index(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return cells_.size();
    return static_cast<std::size_t>(row * columns_ + column);
  }

  int rows_;
  int columns_;
  std::vector<std::string> cells_;
};

}  // namespace zephra::teams
