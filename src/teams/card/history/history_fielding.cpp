/*
 * Fills the fielding grid for the position chosen on the tab, one row per season, from the rows
 * kept in the shared history state. The batting grid must be filled first, because its row count
 * limits how many seasons are listed here. The season rows are sorted before the totals row is
 * appended, and the totals' rates are worked out from the summed counts.
 */
#include <algorithm>
#include <array>

#include "store/basics/numbers.h"
#include "teams/card/card_cells.h"
#include "teams/card/history/history_grids.h"
#include "teams/card/history/history_state.h"

namespace zephra::teams {

namespace {

constexpr int kCatcher = 2;
constexpr int kColumns = 14;
enum Column : int { kPassedBalls = 9, kStolen = 10, kCaught = 11, kStealPct = 12, kPct = 13 };

constexpr std::array<const char*, kColumns> kHeadings{
    "",         "",         "        G", "     PO",  "        A", "        E", "      DP",
    "      TP", " Great",   "      PB",  "      SB", "      CS",  "   SB%",    "    Pct"};

std::array<int, kColumns> Widths(bool catcher) {
  // A width of 0 hides the stolen base, caught stealing and SB% columns for positions other than
  // catcher; their cells are still filled.
  const int steal = catcher ? 600 : 0;
  return {500, 500, 600, 600, 600, 600, 600, 600, 620, 600, steal, steal, catcher ? 590 : 0, 620};
}

void Rates(std::vector<std::string>& row, int po, int a, int e, int sb, int cs) {
  // Steals allowed over attempts: 30 stolen and 10 caught is 30 of 40.
  row[kStealPct] = RateCell(sb, sb + cs, "#.000");
  // Putouts and assists over all chances: 90 PO, 8 A and 2 E is 98 of 100.
  row[kPct] = RateCell(po + a, po + a + e, "#.000");
}

}  // namespace

void DisplayHistoryFielding() {
  if (PlayerCard().SuppressHistoryEvents) return;
  const CardHistoryState& history = CardHistory();
  const int position = history.FieldingTab + 1;
  const bool catcher = position == kCatcher;
  // Leaves out the batting grid's heading and totals rows, so 5 rows there allow 3 seasons here; a
  // grid with fewer than 2 rows gives 0 rather than a negative count.
  const int n = std::max(0, Grid("EncGridBatting").Rows() - 2);
  CardGrid& grid = Grid("EncGridFielding");
  grid.Clear(1, kColumns, kCardRowHeight);
  const std::array<int, kColumns> widths = Widths(catcher);
  for (int c = 0; c < kColumns; ++c) {
    grid.Cells[0][static_cast<std::size_t>(c)] = kHeadings[static_cast<std::size_t>(c)];
    grid.Widths[static_cast<std::size_t>(c)] = widths[static_cast<std::size_t>(c)];
  }
  // Tested after the headings are written, so a position out of range leaves an empty grid with
  // headings; it also guards the index into the nine fielding entries below.
  if (position < 1 || position > 9) return;
  const HistoryKind kind = CurrentHistoryKind();
  const int rows = std::min(n, static_cast<int>(history.Rows.size()));
  for (int i = 0; i < rows; ++i) {
    const HistoryRow& source = history.Rows[static_cast<std::size_t>(i)];
    const HistoryFieldingCounts& f = source.Fielding[static_cast<std::size_t>(position - 1)];
    std::vector<std::string> row(kColumns);
    row[0] = source.Season;
    // Must be decided before sorting, while the last row is still the current season. As text, the
    // label then sorts after the numeric seasons.
    if (i == rows - 1 && kind == HistoryKind::Replay) row[0] = "YTD";
    if (i == rows - 1 && kind == HistoryKind::Playoff) row[0] = "PLY";
    row[1] = source.Team;
    const std::array<int, 7> counts{f.G, f.PO, f.A, f.E, f.DP, f.TP, f.Great};
    for (std::size_t k = 0; k < counts.size(); ++k) row[2 + k] = std::to_string(counts[k]);
    if (catcher) row[kPassedBalls] = std::to_string(source.PassedBalls);
    row[kStolen] = std::to_string(source.StolenBasesAllowed);
    row[kCaught] = std::to_string(source.RunnersCaughtStealing);
    Rates(row, f.PO, f.A, f.E, source.StolenBasesAllowed, source.RunnersCaughtStealing);
    grid.Cells.push_back(std::move(row));
    grid.Heights.push_back(kCardRowHeight);
  }
  // Sorting moves every row below the heading, so the totals may only be added afterwards.
  SortHistoryRows(grid);
  if (rows == 0) return;
  std::vector<std::string> totals(kColumns);
  std::array<int, kColumns> sums{};
  for (int r = 1; r < grid.Rows(); ++r) {
    for (int c = 2; c <= kCaught; ++c) sums[static_cast<std::size_t>(c)] += static_cast<int>(store::Val(grid.Cell(r, c)));
  }
  for (int c = 2; c <= kCaught; ++c) totals[static_cast<std::size_t>(c)] = std::to_string(sums[static_cast<std::size_t>(c)]);
  // Rates come from the sums, not from the seasons' rates: 10 steals in 20 attempts and 30 in 40
  // make 40 of 60, not the mean of the two rates.
  Rates(totals, sums[3], sums[4], sums[5], sums[kStolen], sums[kCaught]);
  grid.Cells.push_back(std::move(totals));
  grid.Heights.push_back(kCardRowHeight);
}

}  // namespace zephra::teams
