/*
 * Checks the bullpen grids, the list of available relievers, the opposing bench and the notice
 * that the pitcher is due to bat. SetUp adds one left-handed and two right-handed relievers; the
 * tests then change records and look at the rows returned. In BullpenGrids, Slots and Rows run in
 * parallel, with index 1 for left-handers and 2 for right-handers. Matchup projections are kept
 * between calls, so SetUp forgets them and each test starts with none.
 */
#include "manager/dialogs/bullpen_rows.h"

#include <gtest/gtest.h>

#include "manager/dialogs/matchup_projection.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/team_lineup_record.h"
#include "support/fixtures/relief_test.h"

namespace zephra::manager::dialogs {
namespace {

// Side 1's bullpen against side 2's batters (slots 1..9).
class BullpenRowsTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    ReliefTest::SetUp();
    ForgetMatchups();
    store::League().LeagueRules.GameScreenOption = 1;
    Reliever(10, 50, "L").LastName = "Lefty";
    Reliever(11, 40).LastName = "Righty";
    store::PlayerRecord& closer = Reliever(12, 60);
    closer.LastName = "Closer";
    closer.Pitching[1].ER = 10;  // a lower earned-run average than Righty's 40 in 160 outs
  }
};

TEST_F(BullpenRowsTest, RelieversAreSplitByHandAndSortedByEarnedRunAverage) {
  const BullpenGrids grids = DisplayBullpen(kSide, 1, false, 0);
  EXPECT_EQ(grids.Slots[1], std::vector<int>{10});
  // Slot 12 comes before slot 11 because of his lower average, so this order can't come from slot
  // numbers.
  EXPECT_EQ(grids.Slots[2], (std::vector<int>{12, 11}));
  ASSERT_EQ(grids.Rows[2][0].size(), 32u);
  EXPECT_EQ(grids.Rows[2][0][2], "Closer,");
  // The last argument changes the layout: a row has 32 cells with 0 and 30 with 1.
  EXPECT_EQ(DisplayBullpen(kSide, 1, false, 1).Rows[2][0].size(), 30u);
}

TEST_F(BullpenRowsTest, StartersUsedPitchersAndPositionPlayersWhoPitchedALittleAreLeftOut) {
  store::PlayerRecord& starter = Reliever(13, 30);
  starter.Pitching[1].GS = 30;
  store::PlayerRecord& used = Reliever(14, 30);
  used.Pitching[3].G = 1;
  store::PlayerRecord& outfielder = Fielder(15, 7, 50);
  outfielder.Pitching[1].G = 2;
  store::PlayerRecord& swingman = Fielder(16, 7, 12);
  swingman.Pitching[1].G = 3;
  // Relievers returns right-handers here in slot order, not by average. Slot 16 stays in with 3
  // games pitched, while slot 15 is left out with 2. Passing true adds the starter in slot 13 but
  // still not the used pitcher in slot 14.
  EXPECT_EQ(Relievers(kSide, false, 2), (std::vector<int>{11, 12, 16}));
  EXPECT_EQ(Relievers(kSide, true, 2), (std::vector<int>{11, 12, 13, 16}));
}

TEST_F(BullpenRowsTest, MatchupCellsShowDashesWhenTheRuleIsOffOrNoBatterIsKey) {
  // The two cases fill the matchup cells, from index 25 on, with dashes of different lengths, 22
  // and 20, so the checks can tell them apart.
  const std::string ruleOff(22, '-');
  const std::string noBatter(20, '-');
  store::League().LeagueRules.GameScreenOption = 0;
  BullpenRow row = DisplayBullpen(kSide, 1, false, 0).Rows[1][0];
  for (std::size_t i = 25; i < row.size(); ++i) EXPECT_EQ(row[i], ruleOff) << i;
  store::League().LeagueRules.GameScreenOption = 1;
  row = DisplayBullpen(kSide, 0, false, 0).Rows[1][0];
  for (std::size_t i = 25; i < row.size(); ++i) EXPECT_EQ(row[i], noBatter) << i;
}

TEST_F(BullpenRowsTest, AProjectionIsMadeOncePerRelieverAndBatterUntilTheGameMovesOn) {
  // The pass count is a running total, so the test compares differences. Three relievers against
  // batter 1 make 3 passes, and batter 2 adds 3 more. Going back to batter 1 adds none, because
  // both sets are kept. One more ball makes the count differ, and batter 2 is projected afresh: 9.
  const long before = MatchupPassCount();
  DisplayBullpen(kSide, 1, false, 0);
  EXPECT_EQ(MatchupPassCount() - before, 3);
  DisplayBullpen(kSide, 1, false, 1);
  EXPECT_EQ(MatchupPassCount() - before, 3);
  DisplayBullpen(kSide, 2, false, 0);
  EXPECT_EQ(MatchupPassCount() - before, 6);
  DisplayBullpen(kSide, 1, false, 0);
  EXPECT_EQ(MatchupPassCount() - before, 6);
  ++game::Game().Counts.Balls;
  DisplayBullpen(kSide, 2, false, 0);
  EXPECT_EQ(MatchupPassCount() - before, 9);
}

TEST_F(BullpenRowsTest, TheNextStartIsTheFirstDateFromTodayWhoseDailyLineupStartsHim) {
  store::League().LeagueRules.UseDailyLineups = 1;
  game::Game().CurrentMonth = 7;
  game::Game().CurrentDay = 4;
  store::ManagerRecord& manager = store::Managers(kTeam);
  store::TeamLineupRecord& lineups = store::TeamLineups(kTeam);
  // The indexes after the records start with month and day. Row 10 with a mark of 1 is a start as
  // pitcher, so from July 4 the search passes over July 9, where slot 11 stands in row 3, and
  // stops at July 12.
  store::DailyLineupSlot(manager, lineups, 7, 2, 10, 1) = 11;  // before today
  store::DailyLineupMark(manager, lineups, 7, 2, 10, 1) = 1;
  store::DailyLineupSlot(manager, lineups, 7, 9, 3, 1) = 11;   // batting, not pitching
  store::DailyLineupSlot(manager, lineups, 7, 12, 10, 2) = 11;
  store::DailyLineupMark(manager, lineups, 7, 12, 10, 2) = 1;
  const BullpenGrids grids = DisplayBullpen(kSide, 1, false, 0);
  // Righty is the second row by average; Closer, in the first, has no start and gets an empty
  // cell.
  EXPECT_EQ(grids.Rows[2][1][21], " Jul 12");
  EXPECT_EQ(grids.Rows[2][0][21], "");
}

TEST_F(BullpenRowsTest, TheBenchListsFieldersAndSluggersByName) {
  test::ReliefTest::Fielder(20, 2, 1);  // side 1: not the opposing bench
  for (int slot : {20, 21, 22}) {
    store::PlayerRecord& p = store::Sides().SidePlayers(2, slot);
    p.Team = kOpponent;
    p.Bats = "R";
  }
  store::Sides().SideTeam[2] = kOpponent;
  store::PlayerRecord& catcher = store::Sides().SidePlayers(2, 20);
  catcher.LastName = "Zed";
  // The 5 games in left field are enough to be named after the 90 at catcher and 85 at first base.
  catcher.Fielding(2, 1).G = 90;
  catcher.Fielding(3, 1).G = 85;
  catcher.Fielding(7, 1).G = 5;
  store::PlayerRecord& slugger = store::Sides().SidePlayers(2, 21);
  slugger.LastName = "Able";
  // He has no fielding games, so the home runs alone put him on the list, with no positions after
  // his name. Slot 22 has neither and is left out.
  slugger.Batting(1, 2).HR = 12;
  store::Sides().SidePlayers(2, 22).LastName = "Nobody";
  const std::vector<BenchEntry> bench = DisplayBenchList(kSide);
  ASSERT_EQ(bench.size(), 2u);
  EXPECT_EQ(bench[0].Text, "R Able            ");
  EXPECT_EQ(bench[1].Text, "R Zed             C-1B-LF");
}

TEST_F(BullpenRowsTest, ThePitchersSpotIsAnnouncedWhenDueWithinThree) {
  store::Teams(kTeam).City = "Bigtown";
  game::GameCounts& c = game::Game().Counts;
  c.BattingSpot[kSide] = 9;
  game::Game().Lineup.DesignatedHitterSpot[kSide] = 2;
  // The count starts with the spot due up: 9, 1, 2 makes spot 2 the third batter. From spot 5 it
  // would be the seventh, beyond the limit of three, and the text is empty.
  EXPECT_EQ(PitcherSpotText(kSide), "Bigtown pitcher batting 3rd next inning");
  c.BattingSpot[kSide] = 5;
  EXPECT_EQ(PitcherSpotText(kSide), "");
}

}  // namespace
}  // namespace zephra::manager::dialogs
