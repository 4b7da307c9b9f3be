/*
 * Checks who gets onto the fielding boards, in what order, and how the heading and rows read.
 * Tests put replay fielding lines on players built in memory, then run the grids for one position
 * and read lists and text back from the shared board state. Weights and league rates sit in
 * another shared table, which must be filled before runs saved are worked out.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/leader_boards/boards/fielding_categories.h"
#include "reports/leader_boards/boards/fielding_grids.h"
#include "reports/leader_boards/leader_board_test.h"
#include "store/state/cursors.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::reports {
namespace {

// These index both FieldSubLeaders and FieldSubGridRows, so they must match the order in which the
// grids fill those arrays.
constexpr int kRunsSaved = 5;
constexpr int kErrors = 6;
constexpr int kStolenBasePct = 10;

class FieldingGridsTest : public test::LeaderBoardTest {
 protected:
  // A fielder of team 1 at `position` with `chances` putouts and one game.
  int Fielder(const char* last, int position, int chances, int errors = 0) {
    const int n = Batter(last, 1, 0, 0);
    store::FieldingStatLine& f = Player(n).Fielding(position, 2);
    f.G = 1;
    // Errors are taken out of the putouts so that putouts plus errors still add up to `chances`;
    // assists stay zero.
    f.PO = static_cast<std::int16_t>(chances - errors);
    f.E = static_cast<std::uint8_t>(errors);
    return n;
  }
  void Show(int position) {
    // The tab counts from 0 while positions count from 1.
    Board().FieldingTab = position - 1;
    FieldingGrids();
  }
  const RankedList& Category(int k) { return Board().FieldSubLeaders[static_cast<std::size_t>(k)]; }
};

// The share must be exceeded, not just met. Over 100 team games shortstop needs more than 200
// chances (2 a game), first base 450 (4.5), pitcher 25 (0.25) and left field 75 (0.75).
TEST_F(FieldingGridsTest, FielderNeedsMoreChancesThanHisPositionsShareOfTeamGames) {
  Team(1, 50, 50);
  const struct {
    int position;
    int chances;
    bool listed;
  } cases[] = {{6, 200, false}, {6, 201, true}, {3, 450, false}, {3, 451, true},
               {1, 25, false},  {1, 26, true},  {7, 75, false},  {7, 76, true}};
  for (const auto& c : cases) {
    const int n = Fielder("Glove", c.position, c.chances);
    Show(c.position);
    EXPECT_EQ(Board().LeaderPlayers.Player(1) == n, c.listed) << "position " << c.position << ", " << c.chances;
    // Clearing the line keeps this fielder from competing in a later case.
    Player(n).Fielding(c.position, 2) = {};
  }
  EXPECT_EQ(store::Cursor().CurrentPosition, 7);
}

// The percentage is steals over attempts: 10 of 40 gives 25.0 and 20 of 40 gives 50.0. A catcher
// with no attempts has no percentage and is left out, rather than leading at zero.
TEST_F(FieldingGridsTest, CatcherAllowingFewerStealsRanksFirstUnderStolenBasePercentage) {
  const int strong = Fielder("Strong", 2, 10);
  Player(strong).StolenVsCatcher[2] = 10;
  Player(strong).CaughtStealingVsCatcher[2] = 30;
  const int weak = Fielder("Weak", 2, 10);
  Player(weak).StolenVsCatcher[2] = 20;
  Player(weak).CaughtStealingVsCatcher[2] = 20;
  Fielder("Idle", 2, 10);  // nobody ran on him
  Show(2);
  EXPECT_EQ(Category(kStolenBasePct).Player(1), strong);
  EXPECT_EQ(Category(kStolenBasePct).Player(2), weak);
  EXPECT_EQ(Category(kStolenBasePct).Player(3), 0);
  EXPECT_EQ(Board().FieldSubGridRows[kStolenBasePct][1], " 1 Strong       T01   25.0");
  EXPECT_EQ(Board().FieldSubGridRows[kStolenBasePct][2], " 2 Weak         T01   50.0");
}

TEST_F(FieldingGridsTest, RunsSavedWeighPlaysAgainstTheLeagueRate) {
  store::RunEstimateTable& table = store::RunEstimates();
  table.Weights.GreatPlay = 0.5;
  table.Weights.Error = -0.4;
  table.LeagueAveragePerOut[6] = 0.01;
  const int sure = Fielder("Sure", 6, 20);
  Player(sure).Fielding(6, 2).Great = 10;
  Player(sure).Fielding(6, 2).E = 1;
  Players2(sure).OutsAtPosition(6, 2) = 100;  // 5 - 0.4 - 100 x 0.01 = 3.6
  const int shaky = Fielder("Shaky", 6, 20, 5);
  Players2(shaky).OutsAtPosition(6, 2) = 100;  // -2 - 1 = -3
  Show(6);
  EXPECT_EQ(RunsSavedAt(Player(sure), Players2(sure), 6), 4);
  // Five errors cost 5 x 0.4 = 2 runs and the league rate takes 1 more.
  EXPECT_EQ(RunsSavedAt(Player(shaky), Players2(shaky), 6), -3);
  EXPECT_EQ(Category(kRunsSaved).Player(1), sure);
  EXPECT_EQ(Category(kRunsSaved).Player(2), 0) << "negative runs saved are never listed";
  EXPECT_EQ(Category(kErrors).Player(1), shaky) << "the most errors rank first";
}

TEST_F(FieldingGridsTest, LeagueRatesComeFromTheLeaguesFieldingSums) {
  store::RunEstimateTable& table = store::RunEstimates();
  table.Weights.GreatPlay = 0.5;
  // A stale rate, there to show that the calculation overwrites it with zero when the position has
  // no outs.
  table.LeagueAveragePerOut[5] = 7;
  table.LeagueFielding[4].DefensiveOuts = 200;
  table.LeagueFielding[4].GreatPlays = 8;
  WorkOutLeagueFieldingRates();
  // 8 great plays x 0.5 over 200 outs.
  EXPECT_DOUBLE_EQ(table.LeagueAveragePerOut[4], 0.02);
  EXPECT_DOUBLE_EQ(table.LeagueAveragePerOut[5], 0) << "a position without league outs has no rate";
}

// The real set (1) drops the Great, Poor and RS columns. In the replay set the column before Pct
// depends on position: PB for the catcher, Rob for center field. The percentage is 98 putouts in
// 100 chances, .980.
TEST_F(FieldingGridsTest, HeadingAndRowFollowStatSetAndPosition) {
  const int n = Fielder("Backstop", 2, 100, 2);
  Player(n).PassedBalls[2] = 4;
  Show(2);
  EXPECT_EQ(Board().FieldingGridRows[0],
            "   Fielding: C                  G   Po  Ast   E  Dp  Tp  Great Poor   RS   PB    Pct");
  EXPECT_EQ(Board().FieldingGridRows[1],
            "  1 Backstop,Al           T01   1   98    0   2   0   0      0    0    0    4   .980");
  EXPECT_EQ(FieldingGridHeading(6, 1), "   Fielding: SS                 G   Po  Ast   E  Dp  Tp     Pct");
  EXPECT_EQ(FieldingGridHeading(8, 2),
            "   Fielding: CF                 G   Po  Ast   E  Dp  Tp  Great Poor   RS  Rob    Pct");
}

}  // namespace
}  // namespace zephra::reports
