/*
 * Checks two views of how clubs fared against each other: the list of games between chosen teams
 * with its summary of pairings, and the matrix of wins between all clubs in the league. Each test
 * plays its games into the league's score records first and builds the view afterwards, since both
 * are counted from those records. The grids are compared cell by cell, then the text reports made
 * from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/archive/box_search_fixture.h"
#include "season/archive/team_vs_team.h"
#include "season/archive/win_matrix.h"

namespace zephra::season {
namespace {

class TeamVsTeamTest : public test::PlayedGamesFixture {
 protected:
  static std::vector<std::string> Row(const store::GridTable& grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.Cell(row, col));
    return cells;
  }
  // The day is the number of games already held plus one, so successive games fall on Jun 1, Jun 2
  // and so on. Hits are the runs plus two and only the visitor makes an error, which lets the
  // summary's totals be worked out by hand.
  int PlayTeams(int visitor, int home, int vRuns, int hRuns, int innings = 9, bool playoff = false) {
    const int n = Play({.Visitor = visitor, .Home = home, .VisitorRuns = vRuns, .HomeRuns = hRuns, .Month = 6,
                        .Day = static_cast<int>(store::League().GameScores.size()) + 1, .Playoff = playoff,
                        .Innings = innings, .WriteBox = false});
    // These fields are filled in after the game is played, so the record just added must be the
    // last one.
    store::ScheduleRecord& g = store::League().GameScores.back().Game;
    g.Hits[1] = static_cast<std::uint8_t>(vRuns + 2);
    g.Hits[2] = static_cast<std::uint8_t>(hRuns + 2);
    g.Errors[1] = 1;
    g.WinningPitcherText = "Winner, A";
    return n;
  }
};

TEST_F(TeamVsTeamTest, RefusesOneTeamAndGamesWithoutTheMustIncludeTeam) {
  PlayTeams(kRiver, kLake, 3, 2);
  const std::vector<int> teams{kHill, kLake, kRiver};
  // The flags run parallel to `teams`, so only Lakeside is chosen here. The last argument is the
  // must-include team, 0 for none.
  TeamVsTeamLogs logs = BuildTeamVsTeam(teams, {false, true, false}, 0);
  EXPECT_EQ(logs.Message, "You must select 2 or more teams!");
  EXPECT_EQ(logs.Title, "Invalid Selection!");
  // Two teams are chosen and have met, but the must-include team played in none of their games.
  // Both grids keep just their heading row.
  logs = BuildTeamVsTeam(teams, {false, true, true}, kHill);
  EXPECT_EQ(logs.Message, "No matches found!");
  EXPECT_EQ(logs.Title, "No Matches");
  EXPECT_EQ(logs.Grid.Rows(), 1);
  EXPECT_EQ(logs.SumGrid.Rows(), 1);
}

// Games in record order with the series after each; a tie is a home win;
// the pairings mirror each other.
TEST_F(TeamVsTeamTest, GamesSeriesAndPairings) {
  PlayTeams(kRiver, kLake, 5, 2);     // Rivertown wins on the road
  PlayTeams(kLake, kRiver, 3, 3, 7);  // a tie of seven innings: Rivertown's home win
  PlayTeams(kLake, kRiver, 6, 1, 10, true);
  PlayTeams(kHill, kLake, 1, 0);      // Hilltop not chosen
  const std::vector<int> teams{kHill, kLake, kRiver};
  const TeamVsTeamLogs logs = BuildTeamVsTeam(teams, {false, true, true}, 0);
  ASSERT_TRUE(logs.Message.empty());
  ASSERT_EQ(logs.Grid.Rows(), 4);
  EXPECT_EQ(Row(logs.Grid, 0), (std::vector<std::string>{"Date", "", "Road", "Home", "Win", "Loss", "Save", "Season Series"}));
  EXPECT_EQ(logs.Grid.Cell(1, 0), "Jun 1");
  EXPECT_EQ(logs.Grid.Cell(1, 1), "") << "nine innings";
  EXPECT_EQ(logs.Grid.Cell(2, 1), "7 Inn ");
  EXPECT_EQ(logs.Grid.Cell(3, 1), "10 Inn ");
  EXPECT_EQ(logs.Grid.Cell(1, 2), "Rivertown 5");
  EXPECT_EQ(logs.Grid.Cell(1, 3), "Lakeside 2");
  EXPECT_EQ(logs.Grid.Cell(1, 4), "Winner, A           ") << "20 characters as stored";
  // The series is given with the road team first, so the names change places from row to row while
  // the wins run on: the tie brings Rivertown to 2, the playoff game Lakeside to 1.
  EXPECT_EQ(logs.Grid.Cell(1, 7), "Rivertown 1 Lakeside 0");
  EXPECT_EQ(logs.Grid.Cell(2, 7), "Lakeside 0 Rivertown 2");
  EXPECT_EQ(logs.Grid.Cell(3, 7), "Lakeside 1 Rivertown 2");
  // Box names run parallel to the grid's rows, with an empty one for the heading, so a row number
  // finds its box directly.
  EXPECT_EQ(logs.RowBoxFiles, (std::vector<std::string>{"", "BOX1", "BOX2", "BOX3"}));
  ASSERT_EQ(logs.SumGrid.Rows(), 3);
  // Lakeside scored 2 + 3 + 6 = 11 runs to 5 + 3 + 1 = 9. Two more hits than runs in each of three
  // games give 17-15, and one error per road game gives 2-1. The third and fourth cells split the
  // wins into road and home.
  EXPECT_EQ(Row(logs.SumGrid, 1), (std::vector<std::string>{"Lakeside 1", "Rivertown 2", "ABC 1  RIV 1", "ABC 0  RIV 1",
                                                            "11-9", "17-15", "2-1"}));
  EXPECT_EQ(Row(logs.SumGrid, 2), (std::vector<std::string>{"Rivertown 2", "Lakeside 1", "RIV 1  ABC 0", "RIV 1  ABC 1",
                                                            "9-11", "15-17", "1-2"}));
  // With a must-include team only its pairing rows.
  EXPECT_EQ(BuildTeamVsTeam(teams, {false, true, true}, kRiver).SumGrid.Rows(), 2);

  const std::vector<std::string> report = TeamVsTeamReport(logs);
  // Three summary rows, an empty line, then the four rows of the games; `report[6]` is therefore
  // the second game.
  ASSERT_EQ(report.size(), 3u + 1u + 4u);
  EXPECT_EQ(report[0], "Team Wins           Opponent Wins       Road                Home                Runs     Hits     Errors   ");
  EXPECT_EQ(report[3], "");
  EXPECT_EQ(report[6].substr(0, 28), "Jun 2   7 Inn               ");
  // The date takes 8 characters and each of the other seven columns 20.
  EXPECT_EQ(report[6].size(), 8u + 7u * 20u);
}

// The recount stands in its own table: a tie is a home win, playoff games
// count, the clubs' stored wins stay.
TEST_F(TeamVsTeamTest, WinMatrixRecountsThePlayedGames) {
  Club(2, "Eastport", "EAS");
  Club(80, "Westfield", "WES");
  store::Teams(kHill).InLeague = 0;
  // A stored value the games cannot produce, so a recount that wrote to the clubs' own tables
  // would show.
  store::TeamLineups(kRiver).OpponentWins[kLake] = 9;
  PlayTeams(kRiver, kLake, 5, 2);
  PlayTeams(kRiver, kLake, 3, 3);
  PlayTeams(kLake, kRiver, 1, 0, 9, true);
  const WinMatrix m = BuildWinMatrix(false);
  // Rivertown won the first game; the tie goes to Lakeside at home, and so does the playoff game
  // on the road.
  EXPECT_EQ(m.Wins(kRiver, kLake), 1);
  EXPECT_EQ(m.Wins(kLake, kRiver), 2);
  EXPECT_EQ(store::TeamLineups(kRiver).OpponentWins[kLake], 9);
  // Rows 1, 2, a separator after division 1, 41, one after division 5, 80;
  // none after 80, the end.
  EXPECT_EQ(m.MatrixRowTeams, (std::vector<int>{0, 1, 2, 0, 41, 0, 80}));
  ASSERT_EQ(m.Grid.Rows(), 7);
  ASSERT_EQ(m.Grid.Cols(), 7);
  EXPECT_EQ(m.Grid.Cell(1, 0), "Rivertown      ");
  // Columns follow the same order as the rows, separators included, so column 4 is team 41 just as
  // row 4 is.
  EXPECT_EQ(m.Grid.Cell(0, 4), "   ABC");
  EXPECT_EQ(m.Grid.Cell(1, 1), "-");
  EXPECT_EQ(m.Grid.Cell(1, 4), "1-2");
  EXPECT_EQ(m.Grid.Cell(4, 1), "2-1");
  EXPECT_EQ(m.Grid.Cell(1, 2), "") << "never met";
  EXPECT_EQ(m.Grid.ColWidth(0), 1800);
  // Column 3 is the separator between divisions, narrower than a club's column.
  EXPECT_EQ(m.Grid.ColWidth(3), 350);
  EXPECT_EQ(m.Grid.ColWidth(4), 650);
  store::Teams(kRiver).Season = 1999;
  // This builds a second matrix; `m` keeps its names without the year, and the report below is
  // made from `m`.
  EXPECT_EQ(BuildWinMatrix(true).Grid.Cell(1, 0), "1999 Rivertown      ");

  const std::vector<std::string> report = WinMatrixReport(m);
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[0], "Team Vs Team Report");
  // League 1: teams 1 and 2 against themselves.
  EXPECT_EQ(report[1], std::string(17, ' ') + " RIV   EAS  ");
  EXPECT_EQ(report[2], "Rivertown          -    0-0  ");
  // Clubs that never met read "0-0" in the report, where the grid leaves the cell empty.
  EXPECT_EQ(report[3], "Eastport          0-0    -   ");
  // Rows of league 1 against league 2: Rivertown 1-2 against Lakeside.
  EXPECT_EQ(report[4], std::string(17, ' ') + " ABC   WES   ");
  // The second block has the same row clubs against the other league's columns, under a heading of
  // its own.
  EXPECT_EQ(report[5], "Rivertown         1-2   0-0   ");
}

}  // namespace
}  // namespace zephra::season
