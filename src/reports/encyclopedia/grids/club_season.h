#pragma once

#include <optional>
#include <string>

#include "store/basics/grid_table.h"
#include "store/records/teams/team_record.h"

// One past season of a club as the encyclopedia's club-season window shows
// it: its players' batting and pitching lines with a totals line under each.
namespace zephra::reports {

struct ClubSeasonRequest {
  int Team = 0;  // the open league's club
  std::string SeasonText;
  // The club's team-season record; none when the history row has none.
  std::optional<store::TeamRecord> Record;
  int StatSet = 2;
};

struct ClubSeason {
  std::string Caption;      // `TEAMLabel` and the window's caption
  std::string ManagerLine;  // `TeamLabel2`; empty without a team-season record
  store::GridTable Batters{1, 15, 1};
  store::GridTable Pitchers{1, 13, 1};
  store::GridTable BatterTotals{1, 15, 0};
  store::GridTable PitcherTotals{1, 13, 0};
};

// Fills the grids from the current encyclopedia's player seasons of the
// club (its abbreviation or one of its alternates longer than one letter)
// in the season, sorted by the saved columns.
ClubSeason FillClubSeason(const ClubSeasonRequest& request);

// Record `number` of the current encyclopedia's team-season file; none
// beyond its end.
std::optional<store::TeamRecord> EncyclopediaTeamSeason(int number);

// Innings of `outs`: "6.2" for 20, " 6" for 18.
std::string ClubInningsText(long long outs);

// A grid's height for `rows` rows of `rowHeight`, its heading row among
// them: the rows and 0.15 of a row, at most the room a window of
// `windowHeight` leaves beside twice `labelHeight` and 4.5 rows.
int ClubGridHeight(int rows, int rowHeight, int windowHeight, int labelHeight);

// A heading click on a grid (the heading row selects row 1): sorts by the
// column and keeps it in the setup record, which is saved.
void ClubGridClick(store::GridTable& grid, bool pitching, int row, int col);

}  // namespace zephra::reports
