#pragma once

#include <functional>
#include <string>
#include <vector>

#include "season/archive/box_search_criteria.h"
#include "store/basics/grid_table.h"

// The box search: every played game's box examined side by side and entry
// by entry against the criteria, one row per qualifying player line (or
// per game when team conditions are asked), with a Total row, a sort and a
// report.
namespace zephra::season {

// The list stops growing at this many rows; the search counts on.
inline constexpr int kBoxSearchListLimit = 2000;
inline constexpr char kNoSearchItem[] = "You Must Select At Least One Search Item!";
inline constexpr char kNoGamesAvailable[] = "No games available!";

struct BoxSearchResult {
  // Row 0 the headings; column 0 the played-game number (empty on the
  // Total row).
  store::GridTable Grid;
  bool GameLines = false;  // the game-line layout
  int Matches = 0;         // every match, those past the list's end too
  std::string StatusText;
  // The message (its title the same) when the search refused; empty else.
  std::string Refusal;
};

// "Searching Box 5 of 120..": shown while game `game` is read.
std::string SearchingText(int game, int count);

// The grid's columns for the criteria: the view's player layout, or the
// game-line layout when a "Team Minimums" box or the injury or rain box
// asks for one.
store::GridTable BoxSearchLayout(const BoxSearchCriteria& c);

// Searches the played games in memory through their boxes (record 1 each),
// with the player names of the league's player file; `searching` is told
// each game before it is read.
BoxSearchResult RunBoxSearch(const BoxSearchCriteria& c, const std::function<void(int game, int count)>& searching = {});

// Innings as the list shows them: " 6.1" for 19 outs, " 0.0" for none.
std::string SearchInnings(int outs);

// A heading click: the rows, the Total row aside, most first on `col`;
// nothing when the criteria keep the search order.
void SortBoxSearch(const BoxSearchCriteria& c, store::GridTable& grid, int col);

// "View/Print": every row from the headings on, column 1 onward, each cell
// fitted to its column's width.
std::vector<std::string> BoxSearchReport(const store::GridTable& grid);

}  // namespace zephra::season
