/*
 * Tallies rosters into per-team figures, then checks the league grid made from them and the text
 * report made from the grid. Players are written to one side of the store, and the cursor names
 * the team and side to tally. Tallies add up per team in shared state until they are cleared, so
 * the fixture empties them before each test. The grid must be built after the tallies, and sorted
 * or printed only after that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reports/analysis/roster_analysis.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

constexpr int kSide = 1;

class RosterAnalysisTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    // Both the grid state and the tallies outlast a test, so both are reset; otherwise players and
    // the last sorted column of an earlier test would carry over.
    RosterAnalysis() = RosterAnalysisState{};
    ClearRosterProfiles();
    store::League().LeagueRules.SalaryScale = 1;  // the records' own salaries
  }

  static void Team(int t, const char* city) {
    store::TeamRecord& r = store::Teams(t);
    r.InLeague = 1;
    r.City.Set(city);
  }

  // The salary lives in a second record of the same slot, which clearing the first does not touch,
  // so it is written each time, zero included.
  static store::PlayerRecord& Player(int slot, int team, int age, int salary) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p = store::PlayerRecord{};
    p.Team = static_cast<std::int16_t>(team);
    p.Age = static_cast<std::uint8_t>(age);
    store::Sides().SidePlayers2(kSide, slot).Salary = salary;
    return p;
  }

  // The tally takes its team and side from the cursor, and a second call for the same team counts
  // its players again.
  static void Tally(int team) {
    store::Cursor().CurrentTeam = team;
    store::Cursor().CurrentSide = kSide;
    TallyTeamRosterAnalysis();
  }

  // Searches from row 1, past the headings, and compares only the start of the first cell, as that
  // cell may hold more than the city. The text for a missing row makes a failed comparison
  // readable.
  static std::string Cell(const std::string& city, int column) {
    const TeamGrid& grid = RosterAnalysis().Grid;
    for (int r = 1; r < grid.Rows(); ++r) {
      if (grid.Cell(r, 0).starts_with(city)) return grid.Cell(r, column);
    }
    return "(no row)";
  }
};

TEST_F(RosterAnalysisTest, StartersRelieversAndPositionsAreCountsAndGames) {
  // Five starters making 162 starts between them.
  const int starts[] = {33, 33, 32, 32, 32};
  for (int i = 0; i < 5; ++i) {
    store::PlayerRecord& p = Player(i + 1, 5, 30, 1000000);
    p.Pitching[1].G = static_cast<std::int16_t>(starts[i]);
    p.Pitching[1].GS = static_cast<std::int16_t>(starts[i]);
  }
  // A utility man with games at three positions.
  store::PlayerRecord& utility = Player(6, 5, 28, 500000);
  // The utility man counts at each position he played, so the position counts can add up to more
  // than the six players.
  utility.Fielding(4, 1).G = 40;
  utility.Fielding(6, 1).G = 40;
  utility.Fielding(9, 1).G = 2;
  Tally(5);
  const RosterFigures five = RosterFiguresOf(5);
  EXPECT_EQ(five[0], "6");
  EXPECT_EQ(five[1], "5 / 162");
  EXPECT_EQ(five[2], "0 / 0");
  EXPECT_EQ(five[5], "1 / 40");   // 2B
  EXPECT_EQ(five[7], "1 / 40");   // SS
  EXPECT_EQ(five[10], "1 / 2");   // RF
  // The ages are 5 * 30 + 28 = 178, and 178 / 6 is 29.67, shown with one decimal. Likewise
  // 5,500,000 / 6 is rounded up to 916,667.
  EXPECT_EQ(five[11], "29.7");    // 178 / 6
  EXPECT_EQ(five[12], "5,500,000");
  EXPECT_EQ(five[13], "916,667");

  // A swingman of 30 games and 10 starts counts once on each side.
  store::PlayerRecord& swingman = Player(7, 6, 31, 0);
  swingman.Pitching[1].G = 30;
  swingman.Pitching[1].GS = 10;
  // Team 5's players still lie on the same side, but only those whose record names team 6 are
  // counted. The swingman's 30 games less 10 starts leave 20 in relief.
  Tally(6);
  const RosterFigures six = RosterFiguresOf(6);
  EXPECT_EQ(six[1], "1 / 10");
  EXPECT_EQ(six[2], "1 / 20");
}

// An average age needs players, so team 7 gets an empty cell while team 8 gets 0 / 2 as "0.0". A
// payroll of zero leaves payroll and average empty even with players.
TEST_F(RosterAnalysisTest, EmptyPayrollAndNoPlayersLeaveCellsEmptyWithoutDividing) {
  struct Case {
    int team;
    int players;
    int age;
    const char* ageText;
    const char* payroll;
    const char* average;
  };
  const Case cases[] = {
      {7, 0, 0, "", "", ""},         // nobody tallied: no division by zero
      {8, 2, 0, "0.0", "", ""},      // ages of 0 over players, no pay
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.players; ++i) Player(10 + i, c.team, c.age, 0);
    Tally(c.team);
    const RosterFigures f = RosterFiguresOf(c.team);
    EXPECT_EQ(f[0], std::to_string(c.players)) << c.team;
    EXPECT_EQ(f[11], c.ageText) << c.team;
    EXPECT_EQ(f[12], c.payroll) << c.team;
    EXPECT_EQ(f[13], c.average) << c.team;
  }
}

TEST_F(RosterAnalysisTest, TheTeamWindowAddsToWhatTheTalliesHold) {
  Player(1, 9, 30, 100);
  Tally(9);
  std::vector<std::array<std::string, 2>> rows = [] {
    store::Cursor().CurrentTeam = 9;
    return TallyTeamRosterAnalysis();
  }();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0][0], "Players");
  EXPECT_EQ(rows[0][1], "2");  // tallied twice without emptying
  EXPECT_EQ(rows[3][0], "C");
  EXPECT_EQ(rows[13][0], "Average");
}

// Order is by city at first: Ashford 202, Brookfield 1, Oakdale 3. Team 4 is outside the league,
// so its players are not even loaded.
TEST_F(RosterAnalysisTest, TheLeagueTableListsInLeagueTeamsByCityAndSortsByAHeading) {
  Team(3, "Oakdale");
  Team(1, "Brookfield");
  Team(202, "Ashford");
  Team(4, "Nowhere");
  store::Teams(4).InLeague = 0;
  // Each team's one player is paid by the team's number: 1,000 .. 202,000.
  int calls = 0;
  // The callback stands for loading one team. It clears the side's 100 slots first, so the team
  // before leaves no player behind.
  TallyLeagueRosterProfiles([&calls](int team, int) {
    ++calls;
    for (int slot = 1; slot <= 100; ++slot) store::Sides().SidePlayers(1, slot) = store::PlayerRecord{};
    Player(1, team, 20, 1000 * team);
  });
  EXPECT_EQ(calls, 3);
  BuildRosterAnalysisGrid();
  const RosterAnalysisState& state = RosterAnalysis();
  ASSERT_EQ(state.Grid.Rows(), 4);
  // The city comes first and the 14 figures follow, so a figure's column is its index plus one:
  // payroll, figure 12, is column 13.
  ASSERT_EQ(state.Grid.Cols(), 15);
  EXPECT_EQ(state.TeamOrder, (std::vector<int>{202, 1, 3}));
  EXPECT_EQ(state.Grid.Cell(0, 2), "        SP/G");
  EXPECT_EQ(state.Grid.Cell(0, 13), "         Payroll");
  EXPECT_EQ(state.Grid.Widths[0], 1650);
  EXPECT_EQ(Cell("Oakdale", 13), "3,000");

  // Sorted as text, "202,000" would come before "3,000"; by value team 3 precedes team 202. A
  // second click on the same heading turns the order round.
  SortRosterAnalysis(13);  // first click: ascending, by value not by text
  EXPECT_EQ(state.TeamOrder, (std::vector<int>{1, 3, 202}));
  SortRosterAnalysis(13);
  EXPECT_EQ(state.TeamOrder, (std::vector<int>{202, 3, 1}));
  EXPECT_EQ(state.Grid.Cell(1, 0).substr(0, 6), "Ashfor");

  // The report follows the sorted rows; cells fill fixed widths.
  const std::vector<std::string> lines = RosterAnalysisLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 17), "Team             ");
  // The city takes 17 characters, twelve cells 9 each and two cells 13. One of the wide cells lies
  // ahead of the payroll, which therefore starts at 17 + 99 + 13 = 129.
  EXPECT_EQ(lines[0].size(), 17u + 12 * 9 + 2 * 13);
  EXPECT_EQ(lines[1].substr(0, 17), "Ashford          ");
  EXPECT_EQ(lines[1].substr(17 + 11 * 9 + 13, 13), "202,000      ");
}

// With its commas the number has 13 characters, exactly the cell's width, so it must be printed
// whole and with no blank after it.
TEST_F(RosterAnalysisTest, ALongPayrollFillsItsReportCell) {
  Team(1, "Brookfield");
  Player(1, 1, 20, 1234567890);
  Tally(1);
  BuildRosterAnalysisGrid();
  const std::vector<std::string> lines = RosterAnalysisLines();
  EXPECT_EQ(lines[1].substr(17 + 11 * 9 + 13, 13), "1,234,567,890");
}

}  // namespace
}  // namespace zephra::reports
