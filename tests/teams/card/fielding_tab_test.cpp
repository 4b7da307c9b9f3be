/*
 * Checks the fielding tab: runs saved by position, the rows of the fielding grid, steals against
 * him, and what is hidden when real statistics are off. Set-up gives the run weights round values
 * and clears the league's sums, so each expected figure can be worked out by hand. Tests then fill
 * replay figures and either call the calculation directly or draw the tab and read its cells.
 */
#include <gtest/gtest.h>

#include "store/stats/run_estimate_table.h"
#include "teams/card/card_test.h"
#include "teams/card/fielding/fielding_tab.h"
#include "teams/card/fielding/runs_saved.h"

namespace zephra::teams {
namespace {

constexpr int kCatcher = 2;
constexpr int kShortstop = 6;
constexpr int kLeftField = 7;

class FieldingTabTest : public PlayerCardTest {
 protected:
  // The sums are cleared before the weights are set, which leaves a league value of 0 per out
  // unless a test adds league figures. Weights not named here stay at their defaults.
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::Cursor().PlayerSlot = slot_;
    store::RunEstimateTable& table = store::RunEstimates();
    ClearFieldingSums(table);
    store::FieldingRunWeights& w = table.Weights;
    w = store::FieldingRunWeights{};
    w.GreatPlay = 0.5;
    w.OutfieldCounter = -0.2;
    w.StolenVsCatcher = -0.3;
    w.CaughtStealingVsCatcher = 0.6;
    w.HomeRunRobbed = 1;
    Player().BattingExtra[2].G = 20;
    store::League().LeagueRules.DisplayCareerStats = 0;
  }
  // His replay season at `position`: games and outs there.
  void Played(int position, int games, int outs) {
    // Games and outs are kept in two different records, and both are needed for a position to
    // count; index 2 is the replay season in each.
    Player().Fielding(position, 2).G = static_cast<std::uint8_t>(games);
    Player2().OutsAtPosition(position, 2) = static_cast<std::int16_t>(outs);
  }
  static std::string Cell(const char* grid, int row, int col) { return Grid(grid).Cell(row, col); }
};

// Half a run is added and the result rounded down, so -0.5 shows as 0 and -1.2 as -1. Per 162
// games of 27 outs, 10 runs in 500 outs make 10 x 4374 / 500 = 87.48, shown as 87; no outs give 0.
TEST(RunsSavedTest, ShownRunsAddHalfAndRoundDown) {
  const struct {
    double runs;
    int shown;
  } cases[] = {{2.5, 3}, {-0.5, 0}, {-1.2, -1}, {0.49, 0}};
  for (const auto& c : cases) EXPECT_EQ(ShownRuns(c.runs), c.shown) << c.runs;
  EXPECT_EQ(RunsSavedPer162(10, 500), 87);
  EXPECT_EQ(RunsSavedPer162(10, 0), 0);
}

// The total adds the figures as shown, 3 + 0 = 3, although the unrounded runs 2.5 and -0.5 add up
// to 2. The rate per 162 games is taken from that 3 and the 60 outs of both positions.
TEST_F(FieldingTabTest, RunsSavedPerPositionAddUpAsShown) {
  Played(kShortstop, 5, 30);
  Player().Fielding(kShortstop, 2).Great = 5;  // 2.5 runs
  Played(kLeftField, 5, 30);
  Player().Fielding(kLeftField, 2).Great = 1;  // 0.5 less 5 advances: -0.5 runs
  Player2().OutfieldCounter(kLeftField, 2) = 5;
  DisplayFielding();
  const CardGrid& grid = Grid("FieldingGrid");
  // One heading row and two blocks of four. The replay season is the second row of a block, so
  // shortstop has row 2 and left field row 6.
  ASSERT_EQ(grid.Rows(), 9) << "four rows for each of his positions";
  EXPECT_EQ(grid.Cell(2, 1), "Replay");
  EXPECT_EQ(grid.Cell(2, 13), "3");
  EXPECT_EQ(grid.Cell(6, 13), "0");
  EXPECT_EQ(Cell("SpecialDefenseGrid", 0, 1), "3");
  EXPECT_EQ(Cell("SpecialDefenseGrid", 1, 1), std::to_string(RunsSavedPer162(3, 60)));
  // A height of 0 hides a row while the later rows keep their numbers.
  EXPECT_EQ(grid.Heights[3], 0) << "no playoff games at SS";
  EXPECT_EQ(grid.Heights[4], 0) << "no career games at SS";
  EXPECT_GT(grid.Heights[2], 0);
}

// The catcher's events cancel out: 10 x 0.6 - 20 x 0.3 = 0. The robbed home run in center field is
// worth 1, and the outs are 90 + 9.
TEST_F(FieldingTabTest, CatcherAndOutfieldEventsAgainstALeagueValueOfZero) {
  Played(kCatcher, 10, 90);
  Player().CaughtStealingVsCatcher[2] = 10;
  Player().StolenVsCatcher[2] = 20;
  Played(kLeftField + 1, 3, 9);
  Player2().HomeRunsRobbed(kLeftField + 1, 2) = 1;
  const RunsSaved saved = ComputeRunsSaved(Player(), Player2(), store::RunEstimates());
  EXPECT_DOUBLE_EQ(saved.ByPosition[kCatcher], 0);
  EXPECT_DOUBLE_EQ(saved.ByPosition[kLeftField + 1], 1);
  EXPECT_EQ(saved.Total, 1);
  EXPECT_EQ(saved.Outs, 99);
}

// The league's rate is 20 x 0.5 / 100 = 0.1 runs an out. Over his 30 outs that is 3 runs, just
// what his six great plays are worth, so nothing is left.
TEST_F(FieldingTabTest, TheLeagueValuePerOutIsSubtracted) {
  store::RunEstimateTable& table = store::RunEstimates();
  table.LeagueFielding[kShortstop].DefensiveOuts = 100;
  table.LeagueFielding[kShortstop].GreatPlays = 20;  // 0.1 a out
  Played(kShortstop, 5, 30);
  Player().Fielding(kShortstop, 2).Great = 6;  // exactly the league's rate
  const RunsSaved saved = ComputeRunsSaved(Player(), Player2(), table);
  EXPECT_NEAR(saved.ByPosition[kShortstop], 0, 1e-9);
  // The calculation also stores the league's rate per out in the table it is given.
  EXPECT_DOUBLE_EQ(table.LeagueAveragePerOut[kShortstop], 0.1);
}

// Row 1 is his record as a pitcher, 3 steals in 4 attempts for 75.0; row 2 is as a catcher, where
// counts of 0 stay empty.
TEST_F(FieldingTabTest, StealsAgainstHimAsPitcherAndCatcher) {
  Player().StolenVsPitcher[2] = 3;
  Player().CaughtStealingVsPitcher[2] = 1;
  Player2().CatcherPickoffs[2] = 2;
  DisplayFielding();
  EXPECT_EQ(Cell("StealGrid", 1, 1), "3");
  EXPECT_EQ(Cell("StealGrid", 1, 3), "75.0");
  EXPECT_EQ(Cell("StealGrid", 2, 1), "") << "nothing written at 0";
  EXPECT_EQ(Cell("StealGrid", 2, 4), "2");
}

// Catcher takes rows 1 to 4, shortstop 5 to 8, and the games as designated hitter follow in row 9.
// Passed balls belong to the catcher, so the shortstop's row has a dash in that column.
TEST_F(FieldingTabTest, ACatcherShowsPassedBallsAndHisInterferenceCount) {
  Played(kCatcher, 10, 90);
  Player().PassedBalls[2] = 4;
  Played(kShortstop, 2, 6);
  Player2().DHGames[2] = 3;
  Player2().DHStarts[2] = 2;
  DisplayFielding();
  const CardGrid& grid = Grid("FieldingGrid");
  EXPECT_EQ(grid.Cell(2, 12), "4");
  EXPECT_EQ(grid.Cell(6, 12), "-");
  EXPECT_EQ(grid.Cell(6, 14), ".000") << "no chances at SS";
  EXPECT_EQ(grid.Cell(9, 0), "DH");
  EXPECT_EQ(grid.Cell(9, 2), "3");
  EXPECT_GT(grid.Heights[9], 0);
  EXPECT_EQ(Label("CatcherInterferenceLabel").Text, " Catcher Interference: 0");
  EXPECT_TRUE(Label("CatcherInterferenceLabel").Visible);
}

// With real statistics hidden, a star stands for the rating he has, and a position with neither
// rating nor games stays empty. The real row keeps its heading but loses its figures.
TEST_F(FieldingTabTest, HiddenRealStatisticsLeaveStarsAndLabels) {
  Player().Range[kShortstop] = 4;
  Player().Fielding(kShortstop, 1).G = 30;
  store::League().LeagueRules.HideRealStats = 1;
  DisplayFielding();
  EXPECT_EQ(Cell("RangeGrid", kShortstop, 1), "*");
  EXPECT_EQ(Cell("RangeGrid", kCatcher, 1), "") << "no rating and no games";
  EXPECT_EQ(Cell("FieldingGrid", 1, 1), "Real");
  EXPECT_EQ(Cell("FieldingGrid", 1, 2), "");
  EXPECT_FALSE(HiddenRangeShown());
  // The same records are drawn again with the rule off, which shows that hiding affected the
  // display and not the data.
  store::League().LeagueRules.HideRealStats = 0;
  DisplayFielding();
  EXPECT_EQ(Cell("RangeGrid", kShortstop, 1), "4");
  EXPECT_EQ(Cell("FieldingGrid", 1, 2), "30");
  EXPECT_TRUE(HiddenRangeShown());
}

}  // namespace
}  // namespace zephra::teams
