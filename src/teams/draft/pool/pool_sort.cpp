/*
 * Sorts the pool grid by one column, answers header clicks and lays the grid out as report text. A
 * click settles the column and direction in the shared `PoolList()` state and then sorts its grid.
 * The sort reads one key per row, orders the keys and moves the rows to match, with the header row
 * held at the top. The report reads the grid in its present row order and changes nothing.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_helpers.h"
#include "teams/draft/pool/pool_list.h"

namespace zephra::teams {

namespace {

std::string_view Trim(std::string_view text) { return platform::TrimmedText(text); }

// A cell's sort key: a text that reads whole as a number sorts by value,
// before every other text.
struct SortKey {
  // `Number` counts only when `IsNumber` is set; `Text` is a view into the cell, so the cell's
  // string must outlive the comparisons.
  bool IsNumber = false;
  double Number = 0;
  std::string_view Text;
};

SortKey KeyOf(std::string_view cell) {
  SortKey key{false, 0, cell};
  const std::string_view trimmed = Trim(cell);
  // A blank cell stays a text, so it sorts after the numbers in ascending order.
  if (trimmed.empty()) return key;
  // ".300" reads as 0.300: the parser wants a digit before the point.
  const bool negative = trimmed.front() == '-';
  // The sign is set aside so the zero lands behind it: "-.5" is parsed as "-0.5".
  const std::string_view magnitude = negative ? trimmed.substr(1) : trimmed;
  const std::string digits =
      (negative ? "-" : "") + std::string(!magnitude.empty() && magnitude.front() == '.' ? "0" : "") + std::string(magnitude);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The parser stops at the first character it can't use, so the end is checked too: "12-3" stays
  // a text rather than sorting as 12.
  if (error == std::errc() && end == digits.data() + digits.size()) {
    key.IsNumber = true;
    key.Number = value;
  }
  return key;
}

bool Before(const SortKey& a, const SortKey& b) {
  if (a.IsNumber != b.IsNumber) return a.IsNumber;
  if (a.IsNumber) return a.Number < b.Number;
  return a.Text < b.Text;
}

// The width of a report cell by its column's trimmed header; the exact,
// case-sensitive names, tested in this order.
int ReportWidth(std::string_view header) {
  struct Width {
    std::array<std::string_view, 18> Names;
    int Chars;
  };
  static constexpr std::array<Width, 5> kWidths = {{
      {{"ERA", "Avg", "Ops", "OB%", "IP", "EPC"}, 6},
      {{"Whip"}, 7},
      {{"Value", "Salary"}, 15},
      {{"Rating"}, 9},
      {{"G", "CG", "SH", "SF", "SB", "CS", "HBP", "WP", "BK", "SV", "SHO", "AB", "RBI", "BB", "K", "R", "AGE", "H"}, 4},
  }};
  static constexpr std::array<std::string_view, 13> kThree = {"3B", "2B", "HR", "C", "1", "2", "3",
                                                              "s",  "l",  "c",  "r", "S", "L"};
  // Must come before the lookup: the shorter name lists are padded with empty entries, so an empty
  // header would match the first one and get 6.
  if (header.empty()) return 5;
  for (const Width& w : kWidths) {
    if (std::find(w.Names.begin(), w.Names.end(), header) != w.Names.end()) return w.Chars;
  }
  if (std::find(kThree.begin(), kThree.end(), header) != kThree.end()) return 3;
  return 5;
}

}  // namespace

void SortPoolGrid(PoolGrid& grid, int column, int order) {
  // A header and one player need no sorting. Every row must be at least as wide as the header row,
  // as only that one is checked.
  if (grid.Rows.size() < 3 || column < 0 || column >= static_cast<int>(grid.Rows[0].size())) return;
  const auto index = static_cast<std::size_t>(column);
  // Each row's key read once; the rows then move into their order.
  std::vector<std::pair<SortKey, std::size_t>> keys;
  keys.reserve(grid.Rows.size() - 1);
  for (std::size_t row = 1; row < grid.Rows.size(); ++row) keys.emplace_back(KeyOf(grid.Rows[row][index]), row);
  // Descending swaps the arguments instead of reversing the result, which keeps equal rows in
  // their earlier order and puts texts ahead of numbers.
  std::stable_sort(keys.begin(), keys.end(), [order](const auto& a, const auto& b) {
    return order == 2 ? Before(b.first, a.first) : Before(a.first, b.first);
  });
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(grid.Rows.size());
  sorted.push_back(std::move(grid.Rows[0]));
  for (const auto& key : keys) sorted.push_back(std::move(grid.Rows[key.second]));
  grid.Rows = std::move(sorted);
}

void PoolHeaderClick(int column) {
  PoolListState& state = PoolList();
  PoolGrid& grid = state.Grid;
  if (grid.Rows.empty() || column < 0 || column >= static_cast<int>(grid.Rows[0].size())) return;
  int sortColumn = column;
  // `SortColumn` keeps the column actually sorted, so a second click on "Salary" counts as the
  // same column and turns the order over.
  if (Trim(grid.Rows[0][static_cast<std::size_t>(column)]) == "Salary" && column > 0) sortColumn = column - 1;
  // The turn comes first and a new column overrides it. Sorted by column 4 in order 2, a click on
  // 4 gives order 1, a click on 6 gives order 2.
  state.SortOrder = state.SortOrder == 1 ? 2 : 1;
  if (sortColumn != state.SortColumn) {
    state.SortOrder = 2;
    state.SortColumn = sortColumn;
  }
  SortPoolGrid(grid, sortColumn, state.SortOrder);
}

std::vector<std::string> PoolReportLines(const PoolGrid& grid) {
  std::vector<std::string> lines;
  if (grid.Rows.empty()) return lines;
  const std::vector<std::string>& headers = grid.Rows[0];
  for (const auto& row : grid.Rows) {
    std::string line;
    // Starts at 1 because column 0 is the player number, which the report leaves out.
    for (std::size_t column = 1; column < row.size() && column < grid.Widths.size(); ++column) {
      if (grid.Widths[column] == 0) continue;
      const std::string_view text = Trim(row[column]);
      if (column == 1) {
        constexpr std::size_t kNameWidth = 19;
        line += std::string(text.substr(0, kNameWidth));
        // The `min` keeps the unsigned subtraction from wrapping when the name is longer than 19
        // characters.
        line.append(kNameWidth - std::min(kNameWidth, text.size()), ' ');
        continue;
      }
      const auto width = static_cast<std::size_t>(ReportWidth(Trim(headers[column])));
      // Figures are right-aligned, and a longer one keeps its last characters: at width 4, "45"
      // becomes "  45" and "12345" becomes "2345". Headers take the same path, so they line up
      // with their columns.
      if (text.size() >= width) {
        line += std::string(text.substr(text.size() - width));
      } else {
        line.append(width - text.size(), ' ');
        line += std::string(text);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace zephra::teams
