/*
 * Keeps the grid's cells, column widths, alignments and row heights in separate vectors that have
 * to stay the same length as each other. SetRows and SetCols resize them together, and the
 * constructors, ClearData and AddRow build on that, so a row or column number checked once is good
 * for each of them. Sorting reorders the rows below the fixed ones and takes their heights along.
 * The two text helpers decide when a cell counts as a number and write numbers in a form that
 * sorts by value.
 */
#include "store/basics/grid_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/text_helpers.h"

namespace zephra::store {

namespace {

// Expects text that IsNumericText accepted. from_chars takes a minus but no leading plus, so the
// plus is cut off first; text it cannot read leaves 0.
double NumberOf(std::string_view text) {
  text = platform::Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

bool IsNumericText(std::string_view text) {
  text = platform::Trimmed(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // A sign or a point alone is no number, so "", "-" and "." give false, while "5." and ".5" pass.
  return digit;
}

std::string KeyText(double value) {
  // Whole values under 1e15 fit a long long and print exactly, so 12.0 becomes "12".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[40];
  // Fifteen digits drop the binary noise of a sum: 0.1 + 0.2 gives "0.3".
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

GridTable::GridTable(std::vector<std::string> headings)
    : fixed_(1),
      widths_(headings.size(), kGridColWidth),
      aligns_(headings.size(), ColumnAlignment::General),
      heights_(1, kGridRowHeight) {
  // The headings are moved only here, after the initialisers above have read their count.
  cells_.push_back(std::move(headings));
}

GridTable::GridTable(int rows, int cols, int fixedRows)
    : fixed_(std::max(0, fixedRows)),
      widths_(static_cast<std::size_t>(std::max(0, cols)), kGridColWidth),
      aligns_(widths_.size(), ColumnAlignment::General) {
  // Runs last because new rows take their cell count from widths_; 0 rows with 2 fixed ones still
  // gives 2.
  SetRows(rows);
}

void GridTable::SetRows(int rows) {
  // The floor at fixed_ is what lets Sort subtract fixed_ from the row count without going below
  // zero.
  const auto n = static_cast<std::size_t>(std::max(rows, fixed_));
  cells_.resize(n, std::vector<std::string>(widths_.size()));
  heights_.resize(n, kGridRowHeight);
}

void GridTable::SetCols(int cols) {
  const auto n = static_cast<std::size_t>(std::max(0, cols));
  widths_.resize(n, kGridColWidth);
  aligns_.resize(n, ColumnAlignment::General);
  // Each row follows the new width, heading rows too, since CheckCol tests widths_ alone and Cell
  // then indexes the row unchecked.
  for (auto& row : cells_) row.resize(n);
}

// Headings, column widths and alignments stay as they were.
void GridTable::ClearData() { SetRows(fixed_); }

int GridTable::AddRow() {
  SetRows(Rows() + 1);
  return Rows() - 1;
}

void GridTable::CheckRow(int row) const {
  if (row < 0 || row >= Rows()) throw std::out_of_range("GridTable row");
}

void GridTable::CheckCol(int col) const {
  if (col < 0 || col >= Cols()) throw std::out_of_range("GridTable column");
}

std::string& GridTable::Cell(int row, int col) {
  CheckRow(row);
  CheckCol(col);
  return cells_[row][col];
}

const std::string& GridTable::Cell(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  return cells_[row][col];
}

ColumnAlignment GridTable::ColAlignment(int col) const {
  CheckCol(col);
  return aligns_[static_cast<std::size_t>(col)];
}

void GridTable::SetColAlignment(int col, ColumnAlignment alignment) {
  CheckCol(col);
  aligns_[static_cast<std::size_t>(col)] = alignment;
}

int GridTable::ColWidth(int col) const {
  CheckCol(col);
  return widths_[col];
}

void GridTable::SetColWidth(int col, int twips) {
  CheckCol(col);
  widths_[col] = std::max(0, twips);
}

int GridTable::RowHeight(int row) const {
  CheckRow(row);
  return heights_[row];
}

void GridTable::SetRowHeight(int row, int twips) {
  CheckRow(row);
  // A negative height becomes 0, which hides the row.
  heights_[row] = std::max(0, twips);
}

void GridTable::Sort(int col, bool descending) {
  CheckCol(col);
  // Each cell is read once; the rows then move by a stable sort of their
  // order, so equal cells keep their rows' order.
  struct Key {
    bool numeric;
    double value;
    // Points into cells_, so the rows must not be moved until the sorting is done.
    const std::string* text;
  };
  const auto first = static_cast<std::size_t>(fixed_);
  const std::size_t rows = cells_.size() - first;
  std::vector<Key> keys(rows);
  std::vector<std::size_t> order(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string& cell = cells_[first + i][col];
    const bool numeric = IsNumericText(cell);
    keys[i] = {numeric, numeric ? NumberOf(cell) : 0, &cell};
    order[i] = i;
  }
  const auto compare = [&keys](std::size_t a, std::size_t b) {
    const Key& x = keys[a];
    const Key& y = keys[b];
    if (x.numeric && y.numeric) return x.value < y.value ? -1 : (x.value > y.value ? 1 : 0);
    const int c = x.text->compare(*y.text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  };
  // Descending turns the test round instead of reversing an ascending result, which would also
  // reverse the rows with equal cells.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return descending ? compare(a, b) > 0 : compare(a, b) < 0;
  });
  std::vector<std::vector<std::string>> cells;
  std::vector<int> heights;
  cells.reserve(cells_.size());
  heights.reserve(cells_.size());
  for (std::size_t i = 0; i < first; ++i) {
    cells.push_back(std::move(cells_[i]));
    heights.push_back(heights_[i]);
  }
  // The order counts from the first data row, hence the offset: with one fixed row, entry 0 is row
  // 1. Heights move along, so a hidden row stays hidden wherever it lands.
  for (const std::size_t i : order) {
    cells.push_back(std::move(cells_[first + i]));
    heights.push_back(heights_[first + i]);
  }
  cells_ = std::move(cells);
  heights_ = std::move(heights);
}

void GridTable::SortAscending(int col) { Sort(col, false); }

void GridTable::SortDescending(int col) { Sort(col, true); }

}  // namespace zephra::store
