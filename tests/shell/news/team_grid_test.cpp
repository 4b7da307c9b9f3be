/*
 * Builds the news screen's team grid from team records set up in memory and checks its order and
 * cell texts. Each test fills a few teams, calls BuildTeamGrid with a statistics set and a flag
 * that asks for the real standings, then reads cells by row and column. Row 0 is the heading and
 * teams follow from row 1 in ranking order, so a test that cares about one team must first find
 * its row.
 */
#include <gtest/gtest.h>

#include "shell/news/team_grid.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/teams/team_record.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

class TeamGridTest : public test::StoreTest {
 protected:
  // Returns the live record, not a copy, so a test can go on to set further fields on the same
  // team in one statement.
  store::TeamRecord& InLeague(int team, const char* city, int wins, int losses) {
    store::TeamRecord& t = store::Teams(team);
    t.InLeague = 1;
    t.City = city;
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    return t;
  }
  // Searches from row 1 because row 0 holds headings. A team that is not listed gives 0, which is
  // the heading row, so the cell checks that follow would then compare against heading texts.
  static int RowOf(const store::GridTable& grid, int team) {
    for (int row = 1; row < grid.Rows(); ++row) {
      if (grid.Cell(row, kTeamNumber) == std::to_string(team)) return row;
    }
    return 0;
  }
};

TEST_F(TeamGridTest, TeamsRankOnTheirWinningPercentage) {
  InLeague(1, "Harbor City", 6, 4);
  InLeague(41, "Lakeside", 8, 2);
  InLeague(2, "Mill Town", 6, 4).RealWins = 100;  // replay games decide
  store::Teams(3).City = "Not In League";
  const store::GridTable grid = BuildTeamGrid(2, false);
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.Cell(1, kTeamNumber), "41");
  EXPECT_EQ(grid.Cell(1, kTeamPct), "80006");  // 0.8 x 100000 + 8 - 2
  // A tie keeps team-number order.
  EXPECT_EQ(grid.Cell(2, kTeamNumber), "1");
  EXPECT_EQ(grid.Cell(3, kTeamNumber), "2");
  EXPECT_EQ(grid.Cell(1, 1), "Lakeside");
}

TEST_F(TeamGridTest, RealStandingsAreUsedBeforeAnyReplayGameOrWhenAskedFor) {
  InLeague(1, "Harbor City", 0, 0).RealWins = 90;
  store::Teams(1).RealLosses = 72;
  InLeague(41, "Lakeside", 0, 0).RealWins = 60;
  store::Teams(41).RealLosses = 102;
  EXPECT_EQ(BuildTeamGrid(1, false).Cell(1, kTeamNumber), "1");
  // One replay win by a single team is enough to switch the whole grid to replay standings: team
  // 41 now leads at 1-0, though its real 60-102 is behind team 1's 90-72.
  store::Teams(41).Wins = 1;
  EXPECT_EQ(BuildTeamGrid(1, false).Cell(1, kTeamNumber), "41");
  EXPECT_EQ(BuildTeamGrid(1, true).Cell(1, kTeamNumber), "1");
}

TEST_F(TeamGridTest, DamagedTotalsReadAsZeroWithoutChangingTheTeams) {
  store::TeamRecord& t = InLeague(1, "Harbor City", 5, 5);
  t.PitchingTotals[2].ER = 3000;
  t.PitchingTotals[2].Outs = 270;
  t.FieldingTotals[2].PO = 250;
  t.FieldingTotals[2].E = 5;
  store::TeamOpponentBatting(t, 1, 2).AB = 300;
  store::TeamOpponentBatting(t, 1, 2).H = 80;
  // With this stamp at 0 the starter totals must not count. Taken at face value they would give 40
  // x 27 / 300 = 3.60 instead of the expected 0.00.
  t.PitchingTotals[2].StarterReliefStamp = 0;
  t.PitchingTotals[2].StarterER = 40;
  t.PitchingTotals[2].StarterOuts = 300;
  store::TeamRecord& sound = InLeague(2, "Mill Town", 5, 5);
  sound.PitchingTotals[2].ER = 30;
  sound.PitchingTotals[2].Outs = 270;
  sound.PitchingTotals[2].StarterReliefStamp = 99;
  sound.PitchingTotals[2].StarterER = 20;
  sound.PitchingTotals[2].StarterOuts = 180;
  store::TeamOpponentBatting(sound, 2, 2).AB = 400;
  store::TeamOpponentBatting(sound, 2, 2).H = 100;

  const store::GridTable grid = BuildTeamGrid(2, false);
  const int damaged = RowOf(grid, 1);
  // The cell is a sort key, the average times 1000000 plus the team number, so an average read as
  // zero leaves just the 1 of team 1.
  EXPECT_EQ(grid.Cell(damaged, kTeamEra), "1");
  EXPECT_EQ(grid.Cell(damaged, kTeamOpponentAverage), store::FormatNumber(0, "#.000"));
  EXPECT_EQ(grid.Cell(damaged, kTeamStarterEra), "0.00");
  EXPECT_EQ(grid.Cell(damaged, kTeamFieldingPct), "10000000001");
  // The teams keep what they hold.
  EXPECT_EQ(store::Teams(1).PitchingTotals[2].ER, 3000);
  EXPECT_EQ(store::Teams(1).FieldingTotals[2].PO, 250);
  EXPECT_EQ(store::Teams(1).PitchingTotals[2].StarterReliefStamp, 0);

  const int fine = RowOf(grid, 2);
  // 30 earned runs in 270 outs is 30 x 27 / 270 = 3.00, and the team number 2 is added to the key.
  EXPECT_EQ(grid.Cell(fine, kTeamEra), store::KeyText(3.0 * 1000000 + 2));
  EXPECT_EQ(grid.Cell(fine, kTeamOpponentAverage), store::FormatNumber(0.25, "#.000"));
  EXPECT_EQ(grid.Cell(fine, kTeamStarterEra), "3.00");
}

TEST_F(TeamGridTest, ALeagueWithoutTeamsHasOnlyTheHeadingRow) {
  const store::GridTable grid = BuildTeamGrid(1, false);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.Cell(0, kTeamOps), "TEAM OPS");
}

}  // namespace
}  // namespace zephra::shell
