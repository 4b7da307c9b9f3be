#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reports/encyclopedia/season_filter.h"
#include "store/basics/grid_table.h"

// The player-season search of the encyclopedia window and the state it
// shares with the window's other displays while the window is loaded.
namespace zephra::reports {

inline constexpr int kMaxFoundRows = 10000;

struct EncyclopediaSearch {
  // `Grid`: the rows of the latest player-season display.
  store::GridTable Grid{1, 1, 1};
  // Record numbers, one per grid row, in the order the rows were added;
  // 32-bit, so every record of a large file can be listed.
  std::vector<std::int32_t> FoundRecords;
  std::vector<std::int32_t> PreviousFoundRecords;
  // Whether `FoundRecords` holds player seasons: the team and career
  // displays share the list with their own record numbers.
  bool FoundPlayerSeasons = false;
  bool RefreshPressed = false;
  bool MinimumAdjusted = false;
  bool TotalsAllowed = false;
  // Heading-click sorting, shared by both grids: 1 ascending, 2 descending.
  int LastSortColumn = -1;
  int LastSortOrder = 0;
  // How `Grid`'s first column sat when the window was loaded: the career
  // list gives its fourth column the same.
  store::ColumnAlignment LoadedNameAlignment = store::ColumnAlignment::General;
  // `RecordsFoundLabel`: its caption, red behind it when a minimum was raised.
  std::string RecordsFoundCaption;
  bool RecordsFoundRed = false;
};

// `SeasonDisplayPlayer`: searches the current encyclopedia's player seasons
// with the filter and lists them in `Grid`. Too many rows raise the AB (IP)
// minimum by 50 (25) until fewer than 10,000 remain; where no minimum can
// bring them below it the display stops at 9,999 rows.
void SeasonDisplayPlayer(EncyclopediaSearch& search, EncyclopediaBoxes& boxes);

// `Grid_Click` (and the team grid's): a click on the heading row or the
// first data row sorts by `col`, alternating ascending and descending; a
// TOT line sorted to the top is hidden.
void GridClick(EncyclopediaSearch& search, store::GridTable& grid, int row, int col);

}  // namespace zephra::reports
