/*
 * Moves a grid's heading row into a strip of its own and sorts the rows left below it. The heading
 * stays in the grid as row 0 with no height, so data rows still start at 1.
 */
#include "teams/card/heading_strips.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

// Accepts digits, points and one leading sign; "1,200", "6/12" and a lone "-" give no value and
// are compared as text.
std::optional<double> NumberIn(const std::string& text) {
  const std::string_view t = platform::Trimmed(text);
  if (t.empty()) return std::nullopt;
  bool digit = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) digit = true;
    else if (c != '.' && !((c == '-' || c == '+') && i == 0)) return std::nullopt;
  }
  if (!digit) return std::nullopt;
  return store::Val(t);
}

bool Before(const std::string& a, const std::string& b) {
  const std::optional<double> x = NumberIn(a);
  const std::optional<double> y = NumberIn(b);
  if (x && y) return *x < *y;
  return a < b;
}

}  // namespace

void PlaceHeadingStrip(CardGrid& grid, std::string_view stripName) {
  CardGrid& strip = Grid(stripName);
  // The strip takes over the heading's height, so this must run before that height is set to 0
  // below.
  strip.Clear(1, grid.Cols(), grid.Heights[0]);
  strip.Cells[0] = grid.Cells[0];
  strip.Widths = grid.Widths;
  grid.Heights[0] = 0;
}

void SortCardGrid(CardGrid& grid, int column, bool ascending) {
  if (grid.Rows() <= 2 || column < 0 || column >= grid.Cols()) return;
  const auto col = static_cast<std::size_t>(column);
  // Rows move with their heights, so a hidden row stays hidden.
  std::vector<std::size_t> order(grid.Cells.size() - 1);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::string& x = grid.Cells[a][col];
    const std::string& y = grid.Cells[b][col];
    // Descending swaps the operands instead of reversing the result, which keeps equal rows in
    // their order.
    return ascending ? Before(x, y) : Before(y, x);
  });
  // The copy supplies row 0, which the loop never writes.
  CardGrid sorted = grid;
  for (std::size_t i = 0; i < order.size(); ++i) {
    sorted.Cells[i + 1] = std::move(grid.Cells[order[i]]);
    sorted.Heights[i + 1] = grid.Heights[order[i]];
  }
  grid.Cells = std::move(sorted.Cells);
  grid.Heights = std::move(sorted.Heights);
}

}  // namespace zephra::teams
