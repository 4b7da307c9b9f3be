/*
 * Turns cell texts into a sort order, heading keys and roster slots for the team grids.
 * SortGridRows makes a key of each cell with KeyOf and compares keys with Before. Cells stay text
 * throughout, so numbers are parsed again whenever they are needed.
 */
#include "reports/team/team_grid.h"

#include <algorithm>
#include <charconv>
#include <cctype>

#include "platform/text_helpers.h"

namespace zephra::reports {

namespace {

// The order of one cell: blank, then numbers by value, then text.
struct SortKey {
  int Kind = 0;
  double Number = 0;
  std::string_view Text;
};

// Only a cell that is a number to its last character counts as one, so "12*" sorts as text.
// from_chars accepts no leading plus, hence the strip. The key's Text is a view into the cell and
// must not outlive it.
SortKey KeyOf(std::string_view cell) {
  cell = platform::Trimmed(cell);
  if (cell.empty()) return {};
  std::string_view digits = cell;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc() && end == digits.data() + digits.size()) return {1, value, cell};
  return {2, 0, cell};
}

bool Before(const SortKey& a, const SortKey& b) {
  if (a.Kind != b.Kind) return a.Kind < b.Kind;
  if (a.Kind == 1) return a.Number < b.Number;
  return a.Text < b.Text;
}

}  // namespace

std::string TeamGrid::HeadingKey(int col) const {
  std::string key(platform::Trimmed(Cell(0, col)));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

int TeamGrid::SlotOf(int row) const {
  if (row < 1 || row >= Rows() || Cols() == 0) return 0;
  const std::string_view text = platform::Trimmed(Cell(row, Cols() - 1));
  int slot = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
  if (error != std::errc() || end != text.data() + text.size() || slot < 1 || slot > 100) return 0;
  return slot;
}

bool TeamGrid::RepeatsEarlierRow(const std::vector<std::string>& row) const {
  // The slot in the last column differs between two copies of a player, so it must stay out of the
  // comparison.
  const int last = Cols() - 3;
  for (int r = 1; r < Rows(); ++r) {
    bool same = true;
    for (int c = 0; c <= last && same; ++c) same = Cell(r, c) == row[static_cast<std::size_t>(c)];
    if (same) return true;
  }
  return false;
}

void SortGridRows(TeamGrid& grid, int column, bool ascending) {
  if (grid.Rows() < 3 || column < 0 || column >= grid.Cols()) return;
  const auto col = static_cast<std::size_t>(column);
  std::stable_sort(grid.Cells.begin() + 1, grid.Cells.end(), [&](const auto& a, const auto& b) {
    const SortKey ka = KeyOf(a[col]);
    // Descending order swaps the arguments instead of negating the result, so equal cells still
    // compare equal and keep their order.
    const SortKey kb = KeyOf(b[col]);
    return ascending ? Before(ka, kb) : Before(kb, ka);
  });
}

}  // namespace zephra::reports
