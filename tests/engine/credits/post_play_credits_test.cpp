#include "engine/credits/post_play_credits.h"

#include <gtest/gtest.h>

#include "engine/credits/fielding_credits.h"
#include "support/scoring_test.h"

namespace zephra::engine {
namespace {

class PostPlayCreditsTest : public test::ScoringTest {
 protected:
  // An out-making play that began with `bases` and `outsBefore`; the pitcher
  // recorded the outs.
  static void OutsOnPlay(ResultCode result, BaseState bases, int outsBefore, int outsMade) {
    GameState& g = Game();
    g.Play.Result = result;
    g.Play.BasesBeforePlay = bases;
    g.Play.OutsBeforePlay = outsBefore;
    g.Counts.Outs = outsBefore + outsMade;
    for (int position = 1; position <= 9; ++position) g.Play.FieldersAtPlayStart[position] = position;
    for (int out = 0; out < outsMade; ++out) CreditPitcherOut();
  }
  static int LeftOnBase(int set) { return Player2(1, kBatter).LeftOnBase[set]; }
};

TEST_F(PostPlayCreditsTest, ADoublePlayWithTwoOnCreditsTwoOutsEachAndStrandsTwo) {
  OutsOnPlay(ResultCode::GroundBall, BaseState::FirstSecond, 0, 2);
  CreditDefensiveOuts();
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
    ResultCode result;
    BaseState bases;
    int outsMade;
    int runnersScored;
    bool runnersGoing;
    int stranded;
  };
  for (const Case& k : {Case{"no out", ResultCode::Single, BaseState::First, 0, 0, false, 0},
                        Case{"run-scoring fly", ResultCode::FlyOut, BaseState::FirstThird, 1, 1, false, 0},
                        Case{"fly, nobody scores", ResultCode::FlyOut, BaseState::FirstThird, 1, 0, false, 2},
                        Case{"grounder, one scores", ResultCode::GroundBall, BaseState::FirstThird, 1, 1, false, 1},
                        Case{"caught stealing while the runners go", ResultCode::Strikeout, BaseState::First, 2, 0,
                             true, 0},
                        Case{"out on a balk", ResultCode::Balk, BaseState::Second, 1, 0, false, 0},
                        Case{"bases empty", ResultCode::GroundBall, BaseState::Empty, 1, 0, false, 0}}) {
    SetUp();
    OutsOnPlay(k.result, k.bases, 0, k.outsMade);
    Game().PlateAppearance.PlateAppearanceRunnersScored = k.runnersScored;
    Game().Play.Calls.RunnersGoing = k.runnersGoing;
    CreditLeftOnBase();
    EXPECT_EQ(LeftOnBase(2), k.stranded) << k.name;
    EXPECT_EQ(LeftOnBase(3), k.stranded) << k.name;
  }
}

TEST_F(PostPlayCreditsTest, APlayoffGameUsesThePlayoffCounters) {
  Game().PlayoffGame = true;
  Playoffs(1, kBatter).PlayoffLeftOnBase = 230;
  OutsOnPlay(ResultCode::GroundBall, BaseState::Loaded, 1, 1);
  CreditDefensiveOuts();
  CreditDefensiveOuts();
  CreditLeftOnBase();
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffLeftOnBase, 203);
  EXPECT_EQ(Playoffs(2, 6).PlayoffOutsAtPosition[6], 1);
  EXPECT_EQ(Player2(2, 6).OutsAtPosition(6, 2), 0);
  EXPECT_EQ(LeftOnBase(2), 0);
}

}  // namespace
}  // namespace zephra::engine
