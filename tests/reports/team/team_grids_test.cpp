/*
 * Fills the batting and pitching grids of one team from player records and checks rows, cells,
 * footers, sorting and printed text. Helpers from the base fixture put a player in a slot and give
 * him figures for one stat set, and the fill functions then build a grid whose row 0 is the
 * heading. Footers are kept apart from the rows and may count players the grid leaves out. Stat
 * set 3 takes its figures from the separate playoff records. The last test goes through the shared
 * window state instead of a local grid.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/team/batter_grid.h"
#include "reports/team/grid_print.h"
#include "reports/team/pitcher_grid.h"
#include "reports/team/team_reports_test.h"
#include "store/setup/setup_state.h"
#include "store/state/game_facts.h"
#include "store/stats/stat_line_modes.h"

namespace zephra::reports {
namespace {

using test::TeamReportsTest;

class TeamGridsTest : public TeamReportsTest {};

TEST_F(TeamGridsTest, StandardHeadingsStandOverTheNumbersAndLongNamesAreCut) {
  Player(1, "Featherstonehau", "Bartholomew");
  Bats(1, 2, 400, 120, 20, 40);
  TeamGrid grid;
  FillBatterGrid(grid, kTeam, 2, BattingKind::Standard, true);
  // The heading counts as a row, so one player makes two.
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cell(1, 0), "Featherstonehau,Bartholomew");
  std::vector<std::string> lines;
  PrintGridLines(grid, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "Riverton             G   PA   AB    H  2B  3B  HR   TB    R  RBI   BB    K  IB  SH SF  SB CS   Avg    OB   Slg    OPS");
  // The grid keeps the full name and printing alone shortens it: 16 characters and a blank, so the
  // first number column stays in place.
  EXPECT_EQ(lines[1].substr(0, 17), "Featherstonehau, ");
  // Every number ends where its heading ends.
  EXPECT_EQ(lines[0].size(), lines[1].size());
  // The position comes from the heading line, so the check fails if a number drifts out from under
  // its column.
  EXPECT_EQ(lines[1].substr(lines[0].find("   AB"), 5), "  400");
}

TEST_F(TeamGridsTest, PartialRecordsShowOnlyForPlayersWhoLeft) {
  Player(1, "Stays", "Al");
  Bats(1, 2, 100, 30);
  // A team number raised by 100 marks a partial record. It stays hidden while a record with the
  // same name is still on the team, and is shown for a player who has left.
  Player(2, "Stays", "Al", kTeam + 100);  // his part of the season before a trade back
  Bats(2, 2, 50, 10);
  Player(3, "Gone", "Bo", kTeam + 100);
  Bats(3, 2, 80, 20);
  struct Case {
    int statSet;
    BattingKind kind;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {2, BattingKind::Standard, {"Stays,Al", "Gone,Bo"}},
      {1, BattingKind::Value, {"Stays,Al"}},
      {2, BattingKind::Value, {"Stays,Al", "Gone,Bo"}},
  };
  for (const Case& c : cases) {
    TeamGrid grid;
    FillBatterGrid(grid, kTeam, c.statSet, c.kind, true);
    EXPECT_EQ(Names(grid), c.names) << "set " << c.statSet;
  }
  TeamGrid value;
  FillBatterGrid(value, kTeam, 2, BattingKind::Value, true);
  // A player who left gets dashes in these columns rather than figures, though his row is kept.
  EXPECT_EQ(value.Cell(2, 1), "------");
  EXPECT_EQ(value.Cell(2, 2), "------");
  EXPECT_EQ(value.Cell(2, 3), "3");
}

TEST_F(TeamGridsTest, PitcherBattingOffDropsPitchersButKeepsTheirBattingInTheTotals) {
  Player(1, "Hitter");
  Bats(1, 2, 100, 30);
  Player(2, "Thrower");
  Bats(2, 2, 20, 4);
  Pitches(2, 2, 30, 300, 40);
  for (const bool pitcherBatting : {true, false}) {
    TeamGrid grid;
    FillBatterGrid(grid, kTeam, 2, BattingKind::Standard, pitcherBatting);
    EXPECT_EQ(grid.Rows(), pitcherBatting ? 3 : 2);
    // The total keeps the pitcher's 20 at bats in both rounds, 100 + 20 = 120, and the average is
    // 34 / 120 = .283.
    EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column(grid, "AB"))], "120");
    EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column(grid, "AVG"))], ".283");
  }
}

TEST_F(TeamGridsTest, TwoPlayersWithTheSameLineAreBothListed) {
  Player(1, "Twin", "Al");
  Bats(1, 2, 100, 30);
  Player(2, "Twin", "Bo");
  Bats(2, 2, 100, 30);
  Player(3, "Other");
  Bats(3, 2, 100, 25);
  Player(4, "Reliever", "Al");
  Pitches(4, 2, 10, 30, 5);
  Player(5, "Reliever", "Bo");
  // All three pitchers come to an earned run average of 4.50 (5 * 27 / 30 and 50 * 27 / 300), so
  // equal figures must not merge or drop rows either.
  Pitches(5, 2, 10, 30, 5);
  Player(6, "Starter");
  Pitches(6, 2, 20, 300, 50);
  TeamGrid batters;
  FillBatterGrid(batters, kTeam, 2, BattingKind::Standard, true);
  EXPECT_EQ(Names(batters), (std::vector<std::string>{"Twin,Al", "Twin,Bo", "Other,Al"}));
  TeamGrid pitchers;
  FillPitcherGrid(pitchers, kTeam, 2, PitchingKind::Standard);
  EXPECT_EQ(Names(pitchers), (std::vector<std::string>{"Reliever,Al", "Reliever,Bo", "Starter,Al"}));
}

TEST_F(TeamGridsTest, ThePlayerListedTwiceShowsOnceFromTheSecondRowOn) {
  // Two stints of one player who left the team twice, alike in every figure.
  for (const int slot : {1, 2}) {
    // Same name and same figures in two partial records: this is what sets the case apart from the
    // twins, whose first names differ.
    Player(slot, "Gone", "Bo", kTeam + 100);
    Bats(slot, 2, 80, 20);
    Pitches(slot, 2, 10, 30, 5);
  }
  struct Case {
    const char* grid;
    // A plain function pointer is enough, since the lambdas capture nothing.
    void (*fill)(TeamGrid&);
  };
  const Case cases[] = {
      {"batting Standard", [](TeamGrid& g) { FillBatterGrid(g, kTeam, 2, BattingKind::Standard, true); }},
      {"batting L/R", [](TeamGrid& g) { FillBatterGrid(g, kTeam, 2, BattingKind::LeftRight, true); }},
      {"pitching Standard", [](TeamGrid& g) { FillPitcherGrid(g, kTeam, 2, PitchingKind::Standard); }},
      {"pitching L/R", [](TeamGrid& g) { FillPitcherGrid(g, kTeam, 2, PitchingKind::LeftRight); }},
  };
  for (const Case& c : cases) {
    TeamGrid grid;
    c.fill(grid);
    EXPECT_EQ(Names(grid), (std::vector<std::string>{"Gone,Bo"})) << c.grid;
  }
  // The stint left out still counts in the batting totals.
  TeamGrid batters;
  FillBatterGrid(batters, kTeam, 2, BattingKind::Standard, true);
  // Two stints of 80 at bats: leaving a row out of the grid must not take it out of the sum.
  EXPECT_EQ(batters.Footer[static_cast<std::size_t>(Column(batters, "AB"))], "160");
}

TEST_F(TeamGridsTest, PlayoffInningsShowTheirThirdsAndTheFooterItsOuts) {
  Player(1, "Closer");
  store::PlayoffStatsRecord& playoff = store::Sides().SidePlayoffStats(1, 1);
  playoff.PlayoffPitching.G = 1;
  playoff.PlayoffPitching.Outs = 1;
  TeamGrid grid;
  FillPitcherGrid(grid, kTeam, 3, PitchingKind::Standard);
  ASSERT_EQ(grid.Rows(), 2);
  // The digit after the point counts outs, not tenths, so one out is 0.1. The cell is padded with
  // a blank in front, the footer is not.
  EXPECT_EQ(grid.Cell(1, Column(grid, "IP")), " 0.1");
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column(grid, "IP"))], "0.1");
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column(grid, "G"))], "");

  Player(2, "Workhorse");
  Pitches(2, 2, 40, 3703, 300);
  Pitches(1, 2, 2, 1, 0);
  // The same grid is filled again, so a fill has to replace the earlier rows and footer.
  FillPitcherGrid(grid, kTeam, 2, PitchingKind::Standard);
  // 3703 + 1 = 3704 outs are 1234 innings and two outs. Adding up the printed innings as decimals
  // would go wrong here.
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column(grid, "IP"))], "1234.2");
  Pitches(1, 2, 2, 2, 0);
  FillPitcherGrid(grid, kTeam, 2, PitchingKind::Standard);
  // The second call for slot 1 replaces his outs, giving 3703 + 2 = 3705, exactly 1235 innings; a
  // full inning prints without a point.
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column(grid, "IP"))], "1235");
}

TEST_F(TeamGridsTest, SortsPutTheBestFirst) {
  Player(1, "Ace");
  Pitches(1, 2, 30, 600, 40, 15, 5);  // 1.80
  Player(2, "Bum");
  Pitches(2, 2, 30, 300, 60, 4, 12);  // 5.40
  Player(3, "Cog");
  Pitches(3, 2, 30, 450, 45, 18, 8);  // 2.70
  struct Case {
    std::string heading;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"ERA", {"Ace,Al", "Cog,Al", "Bum,Al"}},
      {"W", {"Cog,Al", "Ace,Al", "Bum,Al"}},
      {"", {"Ace,Al", "Bum,Al", "Cog,Al"}},
  };
  for (const Case& c : cases) {
    TeamGrid grid;
    FillPitcherGrid(grid, kTeam, 2, PitchingKind::Standard);
    // Column 0 is the name and sorts alphabetically. Earned run average puts the lowest first and
    // wins the highest, so the direction depends on the column.
    SortPitcherGrid(grid, c.heading.empty() ? 0 : Column(grid, c.heading));
    EXPECT_EQ(Names(grid), c.names) << c.heading;
  }
}

TEST_F(TeamGridsTest, FooterGamesFollowTheStatSet) {
  Player(1, "Hitter");
  for (const int set : {1, 2}) Bats(1, set, 100, 30);
  store::Sides().SidePlayoffStats(1, 1).PlayoffBatting[2].AB = 10;
  Pitches(1, 1, 1, 3, 0);
  Pitches(1, 2, 1, 3, 0);
  store::Sides().SidePlayoffStats(1, 1).PlayoffPitching.G = 1;
  // The footer does not add up the players' games: the pitcher has 1 in every set, yet sets 1 and
  // 2 show 162 and 100, and the playoff set shows nothing.
  const std::pair<int, std::string> cases[] = {{1, "162"}, {2, "100"}, {3, ""}};
  for (const auto& [set, games] : cases) {
    TeamGrid batters;
    FillBatterGrid(batters, kTeam, set, BattingKind::Standard, true);
    EXPECT_EQ(batters.Footer[static_cast<std::size_t>(Column(batters, "G"))], games) << set;
    TeamGrid pitchers;
    FillPitcherGrid(pitchers, kTeam, set, PitchingKind::Standard);
    EXPECT_EQ(pitchers.Footer[static_cast<std::size_t>(Column(pitchers, "G"))], games) << set;
  }
}

// Outside a game stat set 3 still holds each player's last game; the
// playoff figures must never show it.
TEST_F(TeamGridsTest, PlayoffFiguresComeFromThePlayoffRecordAlone) {
  Player(1, "Runner");  // scored as a pinch runner, never batted
  // Would show as .500 if the grid fell back on the last game because the playoff record has no at
  // bats.
  Bats(1, 3, 4, 2);     // his last game: 2 for 4
  store::PlayoffStatsRecord& runner = store::Sides().SidePlayoffStats(1, 1);
  runner.PlayoffBattingExtra.G = 1;
  runner.PlayoffBattingExtra.R = 1;
  Player(2, "Hitter");
  Bats(2, 3, 4, 2);
  store::PlayoffStatsRecord& hitter = store::Sides().SidePlayoffStats(1, 2);
  hitter.PlayoffBatting[2].AB = 10;
  hitter.PlayoffBatting[2].H = 3;
  hitter.PlayoffBattingExtra.G = 3;
  Player(3, "Closer");
  Pitches(3, 3, 1, 3, 3);  // his last game: one inning, three earned runs
  store::PlayoffStatsRecord& closer = store::Sides().SidePlayoffStats(1, 3);
  closer.PlayoffPitching.G = 3;
  // 7 outs are 2.1 innings, and one earned run gives 27 / 7 = 3.86. His last game would have shown
  // 27.00.
  closer.PlayoffPitching.Outs = 7;
  closer.PlayoffPitching.ER = 1;
  struct Case {
    BattingKind kind;
    const char* name;
    const char* heading;
    const char* shown;
  };
  const Case cases[] = {
      {BattingKind::Standard, "Runner,Al", "AVG", " .000"},
      {BattingKind::Standard, "Runner,Al", "OB", " .000"},
      {BattingKind::Standard, "Hitter,Al", "AVG", " .300"},
      {BattingKind::Roster, "Closer,Al", "IP", "2.1"},
      {BattingKind::Roster, "Closer,Al", "ERA", "3.86"},
  };
  for (const Case& c : cases) {
    TeamGrid grid;
    FillBatterGrid(grid, kTeam, 3, c.kind, true);
    const std::vector<std::string> names = Names(grid);
    // The 1 added skips the heading row. A name that is not found ends up one past the last row,
    // which the assertion below catches before a cell is read.
    const auto row = std::find(names.begin(), names.end(), c.name) - names.begin() + 1;
    ASSERT_LT(row, grid.Rows()) << c.name;
    EXPECT_EQ(grid.Cell(static_cast<int>(row), Column(grid, c.heading)), c.shown) << c.name << " " << c.heading;
  }
  // Both switches are shared with the rest of the program. A fill that left one on would make
  // later readers take playoff figures for season figures.
  EXPECT_FALSE(store::StatModes().UsePlayoffLines);
  EXPECT_FALSE(store::CurrentGameFacts().PlayoffGame);
}

TEST_F(TeamGridsTest, TheWindowsGridsSortByTheStoredColumnOrByNameForTheWebsite) {
  Player(1, "Ace");
  Bats(1, 2, 100, 20);
  Player(2, "Bat");
  Bats(2, 2, 100, 40);
  // With the name as column 0, the average is column 18 of the Standard heading. Bat's .400 then
  // goes ahead of Ace's .200, the reverse of name order.
  store::Setup().TeamReportsBattingSort[1] = 18;  // "Avg"
  State().StatSetChoice = 2;
  DisplayBattingReport();
  EXPECT_EQ(Names(State().Batters), (std::vector<std::string>{"Bat,Al", "Ace,Al"}));
  // Takes precedence over the stored column, which is still 18 when the grid is built again.
  State().SortByName = true;
  DisplayBattingReport();
  EXPECT_EQ(Names(State().Batters), (std::vector<std::string>{"Ace,Al", "Bat,Al"}));
}

}  // namespace
}  // namespace zephra::reports
