#include "shell/news/sort_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace zephra::shell {

namespace {

double NumberOf(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Negative when a sorts before b ascending.
int Compare(const std::string& a, const std::string& b) {
  if (IsNumericText(a) && IsNumericText(b)) {
    const double x = NumberOf(a);
    const double y = NumberOf(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

bool IsNumericText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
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

void SortTable::SortAscending(int col) {
  std::stable_sort(cells_.begin() + 1, cells_.end(),
                   [col](const auto& a, const auto& b) { return Compare(a[col], b[col]) < 0; });
}

void SortTable::SortDescending(int col) {
  std::stable_sort(cells_.begin() + 1, cells_.end(),
                   [col](const auto& a, const auto& b) { return Compare(a[col], b[col]) > 0; });
}

}  // namespace zephra::shell
