/*
 * Ranks rows of text cells. Sort reads the chosen column once into keys, orders row numbers by
 * those keys, then moves the rows into that order behind the heading row. IsNumericText decides
 * whether a cell counts as a number, and KeyText writes numbers in a form that it accepts below
 * 1e15, so a stored key sorts by value.
 */
#include "platform/text_helpers.h"
#include "shell/news/sort_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zephra::shell {

namespace {

double NumberOf(std::string_view text) {
  // from_chars takes no leading plus sign, so it is dropped first; text that does not parse leaves
  // 0.
  text = platform::Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Negative when a sorts before b ascending.
int Compare(const std::string& a, const std::string& b) {
  // By value "9" comes before "10"; as text "10" would come first.
  if (IsNumericText(a) && IsNumericText(b)) {
    const double x = NumberOf(a);
    const double y = NumberOf(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

// At least one digit is needed: "-.5" passes, while "", "+", "1.2.3" and "1e5" do not.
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
  return digit;
}

std::string KeyText(double value) {
  // The bound keeps the cast within long long: 12.0 gives "12", 2.5 goes on to "%.15g".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

SortTable::SortTable(std::vector<std::string> headings) : cols_(static_cast<int>(headings.size())) {
  cells_.push_back(std::move(headings));
}

void SortTable::ClearData() { cells_.resize(1); }

int SortTable::AddRow() {
  // The new row has one empty string per heading; the first data row is number 1.
  cells_.emplace_back(cols_);
  return Rows() - 1;
}

std::string& SortTable::Cell(int row, int col) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) throw std::out_of_range("SortTable cell");
  return cells_[row][col];
}

const std::string& SortTable::Cell(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) throw std::out_of_range("SortTable cell");
  return cells_[row][col];
}

void SortTable::Sort(int col, bool descending) {
  if (col < 0 || col >= cols_) throw std::out_of_range("SortTable column");
  // Each cell is read once; the rows then move by a stable sort of their
  // order, so equal cells keep their rows' order.
  struct Key {
    bool numeric;
    double value;
    const std::string* text;
  };
  const std::size_t rows = cells_.size() - 1;
  std::vector<Key> keys(rows);
  std::vector<std::size_t> order(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string& cell = cells_[i + 1][col];
    const bool numeric = IsNumericText(cell);
    // The text pointer stays good because no row moves until the order is settled.
    keys[i] = {numeric, numeric ? NumberOf(cell) : 0, &cell};
    order[i] = i;
  }
  const auto compare = [&keys](std::size_t a, std::size_t b) {
    const Key& x = keys[a];
    const Key& y = keys[b];
    if (x.numeric && y.numeric) return x.value < y.value ? -1 : (x.value > y.value ? 1 : 0);
    return Compare(*x.text, *y.text);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Descending turns the test round instead of reversing the result, so ties keep their order
    // here too.
    return descending ? compare(a, b) > 0 : compare(a, b) < 0;
  });
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(cells_.size());
  sorted.push_back(std::move(cells_[0]));
  // Order counts data rows from 0, hence the step past the headings.
  for (const std::size_t i : order) sorted.push_back(std::move(cells_[i + 1]));
  cells_ = std::move(sorted);
}

void SortTable::SortAscending(int col) { Sort(col, false); }

void SortTable::SortDescending(int col) { Sort(col, true); }

}  // namespace zephra::shell
