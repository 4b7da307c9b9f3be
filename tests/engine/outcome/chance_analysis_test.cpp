/*
 * Checks the analysis mode of the pitch result, which works out a matchup's chances without
 * playing the pitch. The matchup is handed over through fields of the game state, and the answer
 * comes back in a separate analysis table beside the run values. The tests hold it to three rules:
 * it draws no random numbers, it leaves the rest of the checked state alone, and equal matchups
 * give equal chances.
 */
#include <gtest/gtest.h>

#include "engine/outcome/find_pitch_result.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// Two demo teams in a game: side 1 bats, side 2 fields.
class ChanceAnalysisTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::StartDemoGame(drive_);
  }

  // Asks for the chances of each side's batter in a spot against the other side's pitcher.
  void Analyse(int battingSide, int spot) {
    game::GameState& g = game::Game();
    // Turns side 1 into 2 and side 2 into 1.
    const int fieldingSide = 3 - battingSide;
    g.ChanceAnalysisOnly = true;
    g.AnalysisBattingSide = battingSide;
    g.AnalysisFieldingSide = fieldingSide;
    g.AnalysisBatterSlot = g.Counts.BattingOrder(battingSide, spot);
    g.AnalysisPitcherSlot = g.Counts.Fielders(fieldingSide, 1);
    FindPitchResult();
  }
};

TEST_F(ChanceAnalysisTest, DrawsNothingAndLeavesTheGameAsItWas) {
  game::GameState& g = game::Game();
  // Recognisable values, and a cursor away from both playing sides, so that an analysis that
  // failed to restore them would show up.
  g.Outcome.Chances = {111, 22, 3, 14, 55, 6, 177};
  g.Outcome.BatterHand = 1;
  store::Cursor().CurrentSide = 3;
  store::Cursor().PlayerSlot = 17;
  const game::OutcomeState outcome = g.Outcome;
  const store::Cursors cursors = store::Cursor();
  const game::GameCounts counts = g.Counts;

  for (int spot = 1; spot <= 9; ++spot) {
    for (int side = 1; side <= 2; ++side) {
      test::ScriptedDraws none;
      Analyse(side, spot);
      const game::ChanceTable& t = g.Outcome.AnalysisChances;
      EXPECT_GE(t.HitChance, 10) << side << spot;
      // Chances are per 1000 plate appearances, so hits and walks together cannot pass 1000.
      EXPECT_LE(t.HitChance + t.WalkChance, 1000) << side << spot;
      for (double chance : {t.DoubleChance, t.TripleChance, t.HomeRunChance}) {
        EXPECT_GE(chance, 0);
        EXPECT_LE(chance, t.HitChance);
      }
      EXPECT_GE(t.StrikeoutChance, 0);
      EXPECT_GE(t.HitByPitchChance, 0);

      EXPECT_GE(g.Outcome.RunProductionPercent, 0) << side << spot;
      EXPECT_LE(g.Outcome.RunProductionPercent, 100) << side << spot;
      // Starts from the outcome saved before the loop and takes over just the three results the
      // analysis may write; a change in any other field then makes the comparison fail.
      game::OutcomeState expected = outcome;
      expected.AnalysisChances = t;
      expected.RunValues = g.Outcome.RunValues;
      expected.RunProductionPercent = g.Outcome.RunProductionPercent;
      EXPECT_TRUE(g.Outcome == expected);
      EXPECT_EQ(store::Cursor(), cursors);
      EXPECT_EQ(g.Counts.BattingSide, counts.BattingSide);
      EXPECT_EQ(g.Counts.FieldingSide, counts.FieldingSide);
      EXPECT_EQ(g.Counts.CurrentBatter, counts.CurrentBatter);
      EXPECT_EQ(g.Counts.CurrentPitcher, counts.CurrentPitcher);
    }
  }
}

TEST_F(ChanceAnalysisTest, TheSameMatchupGivesTheSameChances) {
  Analyse(1, 4);
  const game::ChanceTable first = game::Game().Outcome.AnalysisChances;
  // A different matchup in between would expose values carried over from one analysis to the next.
  Analyse(2, 2);
  Analyse(1, 4);
  EXPECT_EQ(game::Game().Outcome.AnalysisChances, first);
}

TEST_F(ChanceAnalysisTest, WithoutABatterTheAnalysisLeavesItsTable) {
  Analyse(1, 1);
  const game::ChanceTable before = game::Game().Outcome.AnalysisChances;
  // Slot 0 means no batter. The search is called directly because the helper would fill the slot
  // in again.
  game::Game().AnalysisBatterSlot = 0;
  FindPitchResult();
  EXPECT_EQ(game::Game().Outcome.AnalysisChances, before);
}

}  // namespace
}  // namespace zephra::engine
