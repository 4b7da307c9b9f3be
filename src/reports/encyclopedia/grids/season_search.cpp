/*
 * Searches the encyclopedia's player seasons and shows the matches in a grid held under a row
 * limit. A first pass only counts rows, so that the at-bat or innings minimum can be raised before
 * a second pass fills the grid. FoundRecords gets one 1-based season number per row filled, and a
 * combo search uses that list to keep earlier finds. GridClick later re-sorts the finished grid.
 */
#include "reports/encyclopedia/grids/season_search.h"

#include <algorithm>
#include <optional>

#include "platform/text_helpers.h"

#include "reports/encyclopedia/grids/season_layouts.h"
#include "store/state/cursors.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// The rows a season fills in the layout: the fielding layout one per
// position with games (or the chosen one), at least one.
int RowsOf(const store::PlayerRecord& p, const EncyclopediaBoxes& boxes, int set) {
  // The tests must match those in FieldingRows, or the count that decides on the limit would
  // differ from the rows really written.
  if (boxes.Report != EncReport::Fielding) return 1;
  int rows = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, set).G == 0) continue;
    if (boxes.Position >= 1 && boxes.Position <= 9 && position != boxes.Position) continue;
    ++rows;
  }
  return std::max(rows, 1);
}

struct Candidate {
  double Figure;
  int Rows;
};

// One pass over the seasons: the rows kept by Combo Search, and each other
// season that passes every test but the raised minimum, with its figure.
struct StepCounts {
  long long KeptRows = 0;
  std::vector<Candidate> Candidates;
  // Kept rows count whatever the minimum is. With 100 kept rows and one-row candidates at 40 and
  // 60, a minimum of 50 gives 101 rows.
  long long RowsAt(double minimum) const {
    long long rows = KeptRows;
    for (const Candidate& c : Candidates) {
      if (minimum <= 0 || c.Figure >= minimum) rows += c.Rows;
    }
    return rows;
  }
};

std::string MinimumText(double value) { return store::KeyText(value); }

}  // namespace

// Changes its arguments: a Team report becomes Batting, and the minimum box may be rewritten. A
// combo search without a pressed refresh leaves the earlier result untouched.
void SeasonDisplayPlayer(EncyclopediaSearch& search, EncyclopediaBoxes& boxes) {
  if (boxes.ComboSearch && !search.RefreshPressed) return;
  if (boxes.Report == EncReport::Team) boxes.Report = EncReport::Batting;
  search.MinimumAdjusted = false;
  if (boxes.ComboSearch) {
    search.PreviousFoundRecords = search.FoundRecords;
  } else {
    search.PreviousFoundRecords.clear();
  }
  const int set = SearchStatSet(boxes.Statistics);
  // Points the shared cursor at side 1, slot 1, the same place the fill loop below writes each
  // season to.
  store::Cursor().StatSet = set;
  store::Cursor().CurrentSide = 1;
  store::Cursor().PlayerSlot = 1;

  static const std::vector<store::PlayerRecord> kNone;
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  const std::vector<store::PlayerRecord>& seasons = files ? store::CachedPlayerSeasons(files->Players) : kNone;
  // One element longer than the list because record numbers start at 1. Numbers listed repeatedly,
  // as for several fielding rows, simply set the same flag again.
  std::vector<bool> kept(seasons.size() + 1, false);
  for (const std::int32_t n : search.PreviousFoundRecords) {
    if (n >= 1 && static_cast<std::size_t>(n) <= seasons.size()) kept[static_cast<std::size_t>(n)] = true;
  }

  // The minimum to raise, found in one pass: each step of 50 at-bats (25
  // innings) counts its rows, and the display starts at the first step
  // below the limit.
  const RaisedMinimum raised = RaisedMinimumOf(boxes.Report);
  std::string& raisedBox = raised == RaisedMinimum::Innings ? boxes.IPText : boxes.ABText;
  const double step = raised == RaisedMinimum::Innings ? 25 : 50;
  StepCounts counts;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    // Works on a copy, since the team number upgrade may change the record and the list is the
    // shared cache.
    store::PlayerRecord p = seasons[i];
    if (kept[i + 1]) {
      store::ApplyTeamNumberUpgrade(p);
      counts.KeptRows += RowsOf(p, boxes, set);
    } else if (PassesSeasonFilter(p, boxes, raised != RaisedMinimum::None)) {
      counts.Candidates.push_back({RaisedFigure(p, raised, set), RowsOf(p, boxes, set)});
    }
  }
  bool cut = false;
  if (counts.RowsAt(store::Val(raisedBox)) >= kMaxFoundRows) {
    search.MinimumAdjusted = true;
    // Raising the minimum cannot drop kept rows, so without this branch the loop below would never
    // end once they alone reach the limit.
    if (raised == RaisedMinimum::None || counts.KeptRows >= kMaxFoundRows) {
      cut = true;
    } else {
      double minimum = store::Val(raisedBox);
      // Steps at least once, as the present minimum is known to yield too many rows: from 100
      // at-bats it tries 150, then 200.
      do {
        minimum += step;
      } while (counts.RowsAt(minimum) >= kMaxFoundRows);
      // Must be written before the second pass, whose filter reads the boxes.
      raisedBox = MinimumText(minimum);
    }
  }

  store::GridTable& grid = search.Grid;
  grid = store::GridTable(1, 1, 1);
  SetSeasonHeadings(grid, boxes.Report);
  grid.SetColWidth(1, 490);
  grid.SetColWidth(2, 510);
  grid.SetColWidth(3, 450);
  grid.SetColAlignment(3, store::ColumnAlignment::Left);
  search.FoundRecords.clear();
  search.FoundPlayerSeasons = true;
  PitchingTotals totals;
  store::PlayerRecord& slot = store::Sides().SidePlayers(1, 1);
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    // The limit includes the heading row, hence the minus 1. A fielding season can still overshoot
    // with its extra rows, which the trim after the loop removes.
    if (cut && static_cast<int>(search.FoundRecords.size()) >= kMaxFoundRows - 1) break;
    store::PlayerRecord p = seasons[i];
    if (kept[i + 1]) {
      store::ApplyTeamNumberUpgrade(p);
    } else if (!PassesSeasonFilter(p, boxes)) {
      continue;
    }
    // Must precede FillSeasonRow, whose calculators read the slot and not `p`.
    slot = p;
    const int number = static_cast<int>(i + 1);
    const int row = grid.AddRow();
    grid.SetRowHeight(row, grid.RowHeight(0));
    const int rows = FillSeasonRow(grid, row, p, boxes.Report, set, boxes.Position, totals);
    search.FoundRecords.insert(search.FoundRecords.end(), static_cast<std::size_t>(rows), number);
  }
  if (cut && grid.Rows() > kMaxFoundRows) {
    grid.SetRows(kMaxFoundRows);
    search.FoundRecords.resize(kMaxFoundRows - 1);
  }
  // Sorts by season before the TOT line exists, so that line stays at the bottom.
  grid.SortAscending(2);

  // Totals need at least two season rows, all with the same name.
  search.TotalsAllowed = grid.Rows() > 2;
  for (int row = 2; row < grid.Rows() && search.TotalsAllowed; ++row) {
    if (grid.Cell(row, 0) != grid.Cell(row - 1, 0)) search.TotalsAllowed = false;
  }
  if ((boxes.Report == EncReport::Batting || boxes.Report == EncReport::Pitching) && search.TotalsAllowed &&
      grid.Rows() <= 49) {
    AddTotLine(grid, boxes.Report, totals);
  }

  // Taken from the record list, so neither the heading nor the TOT line is counted.
  const std::string count = std::to_string(search.FoundRecords.size());
  search.RecordsFoundRed = search.MinimumAdjusted;
  if (!search.MinimumAdjusted) {
    search.RecordsFoundCaption = " " + count + " Records Found. ";
    return;
  }
  search.RecordsFoundCaption = " " + count + " Records Displayed (Max 10K). ";
  // A display cut at the limit raised nothing to name.
  if (!cut) {
    search.RecordsFoundCaption += "Displaying players with " + std::string(platform::Trimmed(raisedBox)) +
                                  (raised == RaisedMinimum::Innings ? " IP. " : " AB. ");
  }
}

// Rows 0 and 1 both count as the heading. The direction flips with each accepted click, even when
// the column changes.
void GridClick(EncyclopediaSearch& search, store::GridTable& grid, int row, int col) {
  if (row >= 2 || grid.Cols() <= 2 || col < 0 || col >= grid.Cols()) return;
  if (search.LastSortOrder == 1) {
    grid.SortDescending(col);
    search.LastSortOrder = 2;
  } else {
    grid.SortAscending(col);
    search.LastSortOrder = 1;
  }
  search.LastSortColumn = col;
  if (grid.Rows() >= 2) {
    // A sort can carry the TOT line to row 1, where a height of 0 hides it; it is known by two
    // empty cells before "TOT". The last row gets its normal height back, so the line shows there.
    const bool totFirst = grid.Cell(1, 0).empty() && grid.Cell(1, 1).empty() && grid.Cell(1, 2) == "TOT";
    grid.SetRowHeight(1, totFirst ? 0 : grid.RowHeight(0));
    grid.SetRowHeight(grid.Rows() - 1, grid.RowHeight(0));
  }
}

}  // namespace zephra::reports
