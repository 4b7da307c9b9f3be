/*
 * Supplies headings for tabs 8, 9 and 10 of the roster grid, and cells for tabs 9 and 10.
 * FillOtherHeadings lays a constant column table over the grid from column 3, and FillOtherRow
 * writes cells by fixed index, so a table and its row code must change together. The row code
 * takes its player from the shared cursor, which the caller must set first.
 */
#include "teams/roster_views/other_views.h"

#include <array>

#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/formulas/side_value_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/view_columns.h"

namespace zephra::teams {

namespace {

constexpr std::array<ViewColumn, 16> kInfoColumns{{
    {"", 400, true},  {"Age", 380},     {"B", 190},   {"T", 190},       {"  PA", 390}, {"     IP", 520},
    {"Start", 650},   {"End", 650},     {"Injury", 1250}, {"Out", 400}, {"I/A", 300},  {"Cons(Max)", 910},
    {"       Value", 950}, {"Hidden Salary so we sort by this one", 0}, {"WAR", 450}, {" Rate", 500},
}};

constexpr std::array<ViewColumn, 8> kBioColumns{{
    {"B", 200}, {"T", 200}, {"", 310}, {"Age", 380}, {"Year", 470}, {"Team", 510}, {"Real Home Park", 3500},
    {" Rate", 500},
}};

constexpr std::array<ViewColumn, 2> kNotesColumns{{{"", 300, true}, {"Player Notes", kWholeGridWidth}}};

void FillBio(int side, int slot, std::vector<std::string>& row) {
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  row[3] = p.Bats.Str();
  row[4] = p.Throws.Str();
  row[5] = BioPositionText(p);
  if (!row[5].empty() && row[5][0] >= '0' && row[5][0] <= '9') row[5] += " ";
  if (p.Age != 0) row[6] = std::to_string(p.Age);
  row[7] = std::to_string(p.Season);
  const int team = store::Cursor().CurrentTeam;
  std::string realTeam = p.OriginalTeam.Str();
  // The current team's abbreviation stands in when the record names no original team. If that team
  // number is invalid too, the cell holds a single space.
  if (realTeam.empty() && store::IsTeamNumber(team)) realTeam = store::Teams(team).Abbreviation.Str();
  row[8] = " " + realTeam;
  if (p.HomePark >= 1 && p.HomePark <= store::kParkCount) row[9] = store::Parks(p.HomePark).ParkName.Str();
  // The rating is stored in tenths, so 87 shows as 8.7. The cell stays empty while real stats are
  // hidden.
  if (store::League().LeagueRules.HideRealStats != 1) {
    row[10] = store::FormatNumber(store::ValueTables().SideRatingValues(side, slot) / 10.0, "##.0");
  }
}

}  // namespace

std::string BioPositionText(const store::PlayerRecord& p) {
  int position = MostRealGamesPosition(p, 1, 9);
  // The designated hitter came in with the 1973 season, so a 1972 player without a fielding
  // position gets 11 instead of 10.
  if (position == 10 && p.Season < 1973) position = 11;
  return narration::Names().PositionAbbreviations[position];
}

void FillOtherHeadings(int tab, RosterGridTable& grid) {
  switch (tab) {
    case 8:
      // Must come before ApplyColumns; run afterwards, it would flatten every width from column 4
      // up to 600.
      for (std::size_t c = 4; c < grid.Widths.size(); ++c) grid.Widths[c] = 600;
      ApplyColumns(grid, "Player", 3, kInfoColumns);
      // Column 15 is entry 12 of kInfoColumns, as the table starts at column 3.
      if (store::League().LeagueRules.SalaryScale == 1) grid.Headings[15] = "    Salary";
      break;
    case 9: ApplyColumns(grid, "Player", 3, kBioColumns); break;
    case 10: ApplyColumns(grid, "Player", 3, kNotesColumns); break;
    default: break;
  }
}

void FillOtherRow(int tab, std::vector<std::string>& row) {
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return;
  // The sizes are 3 fixed columns plus the table's entries: 3 + 8 for Bio and 3 + 2 for Notes. A
  // shorter row is left untouched, as the writes themselves are unchecked.
  if (tab == 9 && row.size() >= 11) FillBio(side, slot, row);
  if (tab == 10 && row.size() >= 5) {
    row[3] = BioPositionText(store::Sides().SidePlayers(side, slot));
    row[4] = store::Sides().SidePlayers2(side, slot).Notes.Str();
  }
}

}  // namespace zephra::teams
