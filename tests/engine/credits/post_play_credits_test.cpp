/*
 * These tests cover the bookkeeping done after a play: outs credited to the fielders on the field
 * and runners stranded by the batter. A helper writes the state from before the play and the outs
 * it made, and then CreditDefensiveOuts and CreditLeftOnBase work from that record. Repeated calls
 * must not credit the same defensive outs twice.
 */
#include "engine/credits/post_play_credits.h"

#include <gtest/gtest.h>

#include "engine/credits/fielding_credits.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class PostPlayCreditsTest : public test::ScoringTest {
 protected:
  // An out-making play that began with `bases` and `outsBefore`; the pitcher
  // recorded the outs.
  static void OutsOnPlay(game::ResultCode result, game::BaseState bases, int outsBefore, int outsMade) {
    game::GameState& g = game::Game();
    g.Play.Result = result;
    g.Play.BasesBeforePlay = bases;
    g.Play.OutsBeforePlay = outsBefore;
    g.Counts.Outs = outsBefore + outsMade;
    // Slot and position are the same number here, so a fielder's outs can be checked with one
    // index.
    for (int position = 1; position <= 9; ++position) g.Play.FieldersAtPlayStart[position] = position;
    // The pitcher's outs are credited before the fielders' outs are worked out. A play with no
    // outs skips the loop.
    for (int out = 0; out < outsMade; ++out) CreditPitcherOut();
  }
  static int LeftOnBase(int set) { return Player2(1, kBatter).LeftOnBase[set]; }
};

TEST_F(PostPlayCreditsTest, ADoublePlayWithTwoOnCreditsTwoOutsEachAndStrandsTwo) {
  OutsOnPlay(game::ResultCode::GroundBall, game::BaseState::FirstSecond, 0, 2);
  CreditDefensiveOuts();
  // The second call must add nothing: each fielder stays at two outs, not four.
  CreditDefensiveOuts();
  for (int position = 1; position <= 9; ++position) {
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(Player2(2, position).OutsAtPosition(position, set), 2) << position << " " << set;
    }
  }
  CreditLeftOnBase();
  EXPECT_EQ(LeftOnBase(2), 2);
  EXPECT_EQ(LeftOnBase(3), 2);
}

TEST_F(PostPlayCreditsTest, RunnersLeftOnBaseByPlay) {
  struct Case {
    const char* name;
    game::ResultCode result;
    game::BaseState bases;
    int outsMade;
    int runnersScored;
    bool runnersGoing;
    int stranded;
  };
  // With first and third occupied, a fly that scores a run strands nobody, but a grounder that
  // scores one strands 2 - 1 = 1. If nobody scores on the fly, both runners count. A play without
  // an out, a balk, and a strikeout with the runners going leave the counter at 0.
  for (const Case& k : {Case{"no out", game::ResultCode::Single, game::BaseState::First, 0, 0, false, 0},
                        Case{"run-scoring fly", game::ResultCode::FlyOut, game::BaseState::FirstThird, 1, 1, false, 0},
                        Case{"fly, nobody scores", game::ResultCode::FlyOut, game::BaseState::FirstThird, 1, 0, false, 2},
                        Case{"grounder, one scores", game::ResultCode::GroundBall, game::BaseState::FirstThird, 1, 1, false, 1},
                        Case{"caught stealing while the runners go", game::ResultCode::Strikeout, game::BaseState::First, 2, 0,
                             true, 0},
                        Case{"out on a balk", game::ResultCode::Balk, game::BaseState::Second, 1, 0, false, 0},
                        Case{"bases empty", game::ResultCode::GroundBall, game::BaseState::Empty, 1, 0, false, 0}}) {
    SetUp();
    OutsOnPlay(k.result, k.bases, 0, k.outsMade);
    // Set after OutsOnPlay and before the credit, which has to know how many of the runners came
    // home.
    game::Game().PlateAppearance.PlateAppearanceRunnersScored = k.runnersScored;
    game::Game().Play.Calls.RunnersGoing = k.runnersGoing;
    CreditLeftOnBase();
    EXPECT_EQ(LeftOnBase(2), k.stranded) << k.name;
    EXPECT_EQ(LeftOnBase(3), k.stranded) << k.name;
  }
}

TEST_F(PostPlayCreditsTest, APlayoffGameUsesThePlayoffCounters) {
  game::Game().PlayoffGame = true;
  Playoffs(1, kBatter).PlayoffLeftOnBase = 230;
  OutsOnPlay(game::ResultCode::GroundBall, game::BaseState::Loaded, 1, 1);
  CreditDefensiveOuts();
  CreditDefensiveOuts();
  CreditLeftOnBase();
  // The loaded bases strand three. Starting from 230, the counter must end at 203, which equals
  // 200 plus those three, and not at 233.
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffLeftOnBase, 203);
  // One out was made, and two calls still give the shortstop one. The regular counters must stay
  // at 0 in a playoff game.
  EXPECT_EQ(Playoffs(2, 6).PlayoffOutsAtPosition[6], 1);
  EXPECT_EQ(Player2(2, 6).OutsAtPosition(6, 2), 0);
  EXPECT_EQ(LeftOnBase(2), 0);
}

}  // namespace
}  // namespace zephra::engine
