/*
 * Checks the runs a fielder saves at a position: the value of his own plays less what the league's
 * rate would give over the same outs. RunsSaved runs FindPlayerRS and returns its result from the
 * card state; the tests fill in the counts by hand first.
 */
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "gamescreen/card/fielding_runs.h"
#include "narration/startup_tables.h"
#include "store/state/cursors.h"

namespace zephra::gamescreen {
namespace {

class FieldingRunsTest : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    narration::LoadNameTables();
  }
  static double RunsSaved(int side, int slot, int position) {
    // FindPlayerRS takes no arguments, so side, slot and position must all be in the cursor before
    // the call.
    store::Cursor().CurrentSide = side;
    store::Cursor().PlayerSlot = slot;
    store::Cursor().CurrentPosition = position;
    FindPlayerRS();
    return Cards().FieldingRunsByPosition[position];
  }
};

TEST_F(FieldingRunsTest, ShortstopIsMeasuredAgainstTheLeagueRate) {
  store::PlayerRecord& p = Player(kHome, kBatter);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(kHome, kBatter);
  p.Fielding(6, 2) = {.G = 30, .PO = 20, .A = 40, .E = 2, .DP = 5, .TP = 0, .Great = 3, .GS = 0};
  p2.PoorPlays(6, 2) = 1;
  p2.OutsAtPosition(6, 2) = 300;
  store::PositionFieldingSums& league = store::RunEstimates().LeagueFielding[6];
  // The league is weighed like the player: 10 + 20 + 5 - 12 + 5 - 4 = 24, or 0.008 per out. His
  // 300 outs cost 2.4, which leaves 1.4 runs saved.
  league = {.DefensiveOuts = 3000, .Putouts = 200, .Assists = 400, .Errors = 30, .DoublePlays = 50,
            .GreatPlays = 10, .PoorPlays = 10};
  // His value 1 + 2 + 0.5 - 0.8 + 1.5 - 0.4 = 3.8; the league's 24 over 3000 outs.
  EXPECT_NEAR(RunsSaved(kHome, kBatter, 6), 3.8 - 300 * 0.008, 1e-9);
  EXPECT_NEAR(store::RunEstimates().LeagueAveragePerOut[6], 0.008, 1e-12);
}

TEST_F(FieldingRunsTest, CatcherAndOutfieldTermsBelongToTheirPositions) {
  store::PlayerRecord& p = Player(kVisitors, kCatcher);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(kVisitors, kCatcher);
  p.Fielding(2, 2) = {.G = 10, .PO = 100, .A = 10, .E = 0, .DP = 0, .TP = 0, .Great = 0, .GS = 0};
  // Ten stolen bases cost 3 runs, 0.3 each, and five runners caught earn 3, 0.6 each.
  p.StolenVsCatcher[2] = 10;
  p.CaughtStealingVsCatcher[2] = 5;
  p2.OutsAtPosition(2, 2) = 90;
  // Putouts and assists count nothing for a catcher: -3 + 3.
  EXPECT_NEAR(RunsSaved(kVisitors, kCatcher, 2), 0, 1e-9);
  // The stolen base counts are still in the record but must not matter in center field. The 5 in
  // OutfieldCounter takes off 1 run.
  p.Fielding(8, 2) = {.G = 10, .PO = 20, .A = 2, .E = 0, .DP = 0, .TP = 0, .Great = 0, .GS = 0};
  p2.HomeRunsRobbed(8, 2) = 1;
  p2.OutfieldCounter(8, 2) = 5;
  p2.OutsAtPosition(8, 2) = 90;
  // 1 + 0.1 (putouts, assists) + 1 (assists as outfield assists) + 1 robbed - 1.
  EXPECT_NEAR(RunsSaved(kVisitors, kCatcher, 8), 2.1, 1e-9);
}

TEST_F(FieldingRunsTest, NoOutsAtThePositionSavesNothing) {
  Player(kHome, kBatter).Fielding(6, 2).Great = 9;
  // The old 4 must be overwritten with 0, and the nine great plays must not count without outs.
  Cards().FieldingRunsByPosition[6] = 4;
  EXPECT_EQ(RunsSaved(kHome, kBatter, 6), 0);
}

}  // namespace
}  // namespace zephra::gamescreen
