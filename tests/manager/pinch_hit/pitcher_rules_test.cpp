#include <gtest/gtest.h>

#include "manager/pinch_hit/pinch_hit_case.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

// The rule groups for a pitcher at bat, tried one at a time on a starter
// (slot 1) batting ninth: the only pitcher his side has used, with four
// relievers and five pinch hitters behind him.
class PitcherRulesTest : public test::PinchHitTest {
 protected:
  PinchHitCase At(int inning, int own, int theirs) {
    PinchHitCase k;
    k.side = kSide;
    k.other = kOther;
    k.spot = 9;
    k.batter = 1;
    k.p = &store::Sides().SidePlayers(kSide, 1);
    k.position = 1;
    k.halfInningPosition = 1;
    k.currentPitcher = true;
    k.inning = inning;
    k.ownRuns = own;
    k.theirRuns = theirs;
    k.theirHits = theirs + 3;
    k.margin = own - theirs;
    k.pitchersUsed = 1;
    k.teamSeason = k.season = 1995;
    k.epc = 100;
    Bench().AvailableRelieverCount[kSide] = 4;
    Bench().PinchHitterCount = 5;
    Bench().NoPinchHitterAvailable = false;
    return k;
  }
};

// A starter with a no-hitter in its last innings bats unless far past his
// pitch count; a good finisher is kept a little further.
TEST_F(PitcherRulesTest, ANoHitterLateKeepsTheStarterIn) {
  struct Case {
    int inning;
    int pitchesLeft;
    double completeGames;
    PinchStep expected;
  };
  const Case cases[] = {
      {6, -14, 0, PinchStep::Mark},   {6, -20, 0, PinchStep::GoOn}, {6, -24, 0.5, PinchStep::Mark},
      {6, -25, 0.5, PinchStep::GoOn}, {5, 10, 0.5, PinchStep::GoOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "inning " << c.inning << ", pitches left " << c.pitchesLeft);
    PinchHitCase k = At(c.inning, 0, 0);
    k.theirHits = 0;
    k.pitchesLeft = c.pitchesLeft;
    k.completeGames = c.completeGames;
    test::FixedDraws draws(1, 0.5F);
    EXPECT_EQ(PitcherRules(6, k), c.expected);
  }
}

// "PH For Pitchers" 3: the weighing never sends a hitter up for the
// starter before the 7th inning, however far behind he is.
TEST_F(PitcherRulesTest, TheWeighingWaitsForThePitchersTendencysInning) {
  store::Managers(kTeam).Tendencies[7] = 3;
  for (int inning : {5, 6, 7, 8}) {
    SCOPED_TRACE(inning);
    PinchHitCase k = At(inning, 0, 6);
    k.pitchesLeft = 30;
    k.earnedRuns = 6;
    k.allowedToday = 12;
    store::Sides().SidePlayers(kSide, 1).Pitching[1].CG = 0;
    test::FixedDraws draws(1, 0.5F);
    EXPECT_EQ(PitcherRules(10, k), PinchStep::ClosingChecks);
    EXPECT_EQ(k.flag, inning >= 7);
  }
}

// Without a reliever the pitcher bats through the game and into extra
// innings until the inning reaches RandomInt(3) + 12.
TEST_F(PitcherRulesTest, WithoutARelieverThePitcherBatsIntoExtraInnings) {
  struct Case {
    int inning;
    int draw;  // RandomInt(3); 0 for none
    PinchStep expected;
  };
  const Case cases[] = {{8, 0, PinchStep::Return},  {11, 1, PinchStep::Return}, {13, 1, PinchStep::GoOn},
                        {13, 2, PinchStep::Return}, {14, 2, PinchStep::GoOn},   {14, 3, PinchStep::Return}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "inning " << c.inning << ", draw " << c.draw);
    PinchHitCase k = At(c.inning, 2, 2);
    k.pitchesLeft = 20;
    Bench().AvailableRelieverCount[kSide] = 0;
    Bench().FlaggedRelieverAvailable = false;
    test::ScriptedDraws draws;
    if (c.draw > 0) draws.Int(3, c.draw);
    EXPECT_EQ(PitcherRules(5, k), c.expected);
  }
  // With a reliever there is nothing to wait for.
  PinchHitCase k = At(8, 2, 2);
  k.pitchesLeft = 20;
  test::ScriptedDraws none;
  EXPECT_EQ(PitcherRules(5, k), PinchStep::GoOn);
}

TEST_F(PitcherRulesTest, TheCardsRunLimitSendsAHitterUp) {
  store::Sides().SidePlayers(kSide, 1).PullStarterChoice = 3;
  for (int earnedRuns : {2, 3}) {
    PinchHitCase k = At(5, 0, earnedRuns);
    k.earnedRuns = earnedRuns;
    test::ScriptedDraws none;
    EXPECT_EQ(PitcherRules(3, k), earnedRuns >= 3 ? PinchStep::Pinch : PinchStep::GoOn);
  }
}

}  // namespace
}  // namespace zephra::manager
