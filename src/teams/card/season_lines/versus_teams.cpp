/*
 * Builds the two per-opponent tables of the player card, one for batting and one for pitching.
 * DisplayVsTeam lays out the columns, walks the league's other clubs once for each table, appends
 * a row for a club the player has at bats or opposing at bats against, and sorts both tables by
 * opponent. The row data comes from the third player record, whose arrays are indexed by opponent
 * entry, not by team number. The heading clicks later reorder the finished rows without reading
 * the record again.
 */
#include "teams/card/season_lines/versus_teams.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record3.h"
#include "store/state/sides.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"

namespace zephra::teams {

namespace {

constexpr int kCityWidth = 15;

// Column 0 has no width and carries the team number unseen. The cells of a batting row in
// DisplayVsTeam follow this order one for one.
constexpr std::array<GridColumn, 16> kBatColumns{{{"", 0},
                                              {"Opponent", 1600},
                                              {"   G", 450},
                                              {"  Ab", 450},
                                              {"   H", 450},
                                              {"  2B", 450},
                                              {"  3B", 450},
                                              {" HR", 450},
                                              {"   R", 450},
                                              {" Rbi", 450},
                                              {" BB", 450},
                                              {"   K", 450},
                                              {" SB", 450},
                                              {"     Ave", 750},
                                              {"      Ob", 750},
                                              {"    Slug", 750}}};

// The heading click tests columns 13 and 14 by number, so a column inserted ahead of "Ave" means
// changing that test as well as the row built in DisplayVsTeam.
constexpr std::array<GridColumn, 15> kPitchColumns{{{"", 0},
                                                {"Opponent", 1600},
                                                {"   G", 450},
                                                {" GS", 450},
                                                {"    IP", 550},
                                                {"   H", 450},
                                                {"   R", 450},
                                                {" ER", 450},
                                                {" BB", 450},
                                                {"   K", 450},
                                                {"  W", 450},
                                                {"   L", 450},
                                                {"  Sv", 450},
                                                {"  Ave", 550},
                                                {" ERA", 550}}};

// The team's city as stored, fifteen characters with its blanks.
std::string City(int team) {
  // Trims the trailing blanks, then pads back to the fixed width.
  return platform::Padded(std::string(platform::RightTrimmedText(store::Teams(team).City.Raw())), kCityWidth);
}

// The league's teams other than the player's own, in team-number order,
// with their entries in the per-opponent tables.
template <class Add>
void ForEachOpponent(int ownTeam, const Add& add) {
  for (int team : store::kTeamNumbers) {
    // The entry, not the team number, is the index into the record's arrays; 0 stands for a team
    // without an entry.
    const int entry = store::OpponentIndex(team);
    if (entry == 0 || team == ownTeam || store::Teams(team).InLeague != 1) continue;
    add(team, entry);
  }
}

// Cells and Heights must grow together, one height for each row.
void AddRow(CardGrid& grid, std::vector<std::string> cells) {
  grid.Cells.push_back(std::move(cells));
  grid.Heights.push_back(kCardRowHeight);
}

}  // namespace

void DisplayVsTeam() {
  CardGrid& bat = Grid("vsTeamBatGrid");
  CardGrid& pitch = Grid("vsTeamPitchGrid");
  // AddRow only appends, so the rows of an earlier player have to be gone once the columns are
  // laid out. With no player shown, the tables keep their columns and get no rows.
  LayOutColumns(bat, kBatColumns);
  LayOutColumns(pitch, kPitchColumns);
  if (PlayerShown()) {
    const store::Cursors& c = store::Cursor();
    const store::PlayerRecord3& r = store::Sides().SidePlayers3(c.CurrentSide, c.PlayerSlot);
    // The side's team number is turned into its club first, so that it can be compared with the
    // team numbers of the loop.
    const int ownTeam = store::ClubOfTeamNumber(store::Sides().SideTeam[c.CurrentSide]);
    ForEachOpponent(ownTeam, [&](int team, int e) {
      const int ab = r.OppAB[e];
      // At bats decide whether a club gets a row; other figures against that club do not bring
      // one.
      if (ab <= 0) return;
      const int h = r.OppH[e];
      // The on-base divisor: at bats, walks, hit by pitch and sacrifice flies.
      const int chances = r.OppHBP[e] + ab + r.OppBB[e] + r.OppSF[e];
      // Each hit counts one base and the longer hits add the rest: 10 hits with 2 doubles, 1
      // triple and 1 home run are 10 + 2 + 2 + 3 = 17 bases.
      const int bases = h + r.OppDoubles[e] + 2 * r.OppTriples[e] + 3 * r.OppHR[e];
      AddRow(bat, {std::to_string(team), City(team), std::to_string(r.OppGames[e]), std::to_string(ab),
                   std::to_string(h), std::to_string(r.OppDoubles[e]), std::to_string(r.OppTriples[e]),
                   std::to_string(r.OppHR[e]), std::to_string(r.OppR[e]), std::to_string(r.OppRBI[e]),
                   std::to_string(r.OppBB[e]), std::to_string(r.OppK[e]), std::to_string(r.OppSB[e]),
                   RateCell(h, ab, "#.000"), RateCell(r.OppBB[e] + r.OppHBP[e] + h, chances, "#.000"),
                   RateCell(bases, ab, "#####.000")});
    });
    ForEachOpponent(ownTeam, [&](int team, int e) {
      // The pitching rows go by the at bats of opposing batters, not by outs or games.
      const int ab = r.OppABAgainst[e];
      if (ab <= 0) return;
      const int outs = r.OppOuts[e];
      // Nine innings are 27 outs, so the last cell needs no conversion to innings: 10 earned runs
      // over 90 outs are 270 / 90 = 3.00.
      AddRow(pitch, {std::to_string(team), City(team), std::to_string(r.OppPitchedGames[e]),
                     std::to_string(r.OppGS[e]), InningsText(outs), std::to_string(r.OppHAllowed[e]),
                     std::to_string(r.OppRAllowed[e]), std::to_string(r.OppER[e]), std::to_string(r.OppBBAllowed[e]),
                     std::to_string(r.OppKPitched[e]), std::to_string(r.OppW[e]), std::to_string(r.OppL[e]),
                     std::to_string(r.OppSv[e]), RateCell(r.OppHAllowed[e], ab, "#.000"),
                     RateCell(27.0 * r.OppER[e], outs, "#0.00")});
    });
    // Sorting waits until the rows are in; before it they stand in team-number order.
    SortCardGrid(bat, 1, true);
    SortCardGrid(pitch, 1, true);
  }
  // Outside the player test, so the strips are also placed over empty tables.
  PlaceHeadingStrip(bat, "HeaderVsTeamBatGrid");
  PlaceHeadingStrip(pitch, "HeaderVsTeamPitchGrid");
}

void HeaderVsTeamBatGridClick(int column) { SortCardGrid(Grid("vsTeamBatGrid"), column, column == 1); }

void HeaderVsTeamPitchGridClick(int column) {
  SortCardGrid(Grid("vsTeamPitchGrid"), column, column == 1 || column == 13 || column == 14);
}

}  // namespace zephra::teams
