/*
 * Checks where a batted ball goes: which fielder gets it, at what location and how deep. Fielder
 * weights are built from the batter's hand and type, and one fielder is then drawn by weight; the
 * full placement adds location and depth. Scripted draws pin down single balls number by number,
 * while seeded runs of 300 balls check rules that must hold however the draws fall.
 */
#include "engine/outcome/batted_ball_placement.h"

#include <gtest/gtest.h>

#include "engine/outcome/fielder_choice.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class PlacementTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    Chances() = {250, 80, 35, 30, 340, 350, 570};
  }
  void Batting(int hand, int type) {
    game::Game().Outcome.BatterHand = hand;
    BatterRecord().BatterType = static_cast<std::uint8_t>(type);
  }
};

TEST_F(PlacementTest, ADeadPullRightHandersFlyBallGoesToLeftField) {
  Batting(2, 2);
  game::Game().Play.Result = game::ResultCode::FlyOut;
  ChooseOutfielder();
  const store::Array1<int, 1, 9>& w = game::Game().Play.FielderWeights;
  // Left field holds 54 of the 80 in the outfield, a little over two thirds, and right field just
  // 2.
  EXPECT_EQ(w[7], 54);
  EXPECT_EQ(w[8], 24);
  EXPECT_EQ(w[9], 2);
  EXPECT_GE(game::Game().Play.FielderPosition, 7);
}

// A batter type outside spray, pull and dead pull hits like a spray hitter.
TEST_F(PlacementTest, AnUnknownBatterTypeSprays) {
  Batting(1, 7);
  game::Game().Play.Result = game::ResultCode::FlyOut;
  ChooseOutfielder();
  const store::Array1<int, 1, 9>& w = game::Game().Play.FielderWeights;
  EXPECT_EQ(w[7], 14);
  EXPECT_EQ(w[8], 40);
  EXPECT_EQ(w[9], 30);
  game::Game().Play.Result = game::ResultCode::GroundBall;
  ChooseInfielder();
  EXPECT_GE(game::Game().Play.FielderPosition, 1);
  EXPECT_LE(game::Game().Play.FielderPosition, 6);
}

TEST_F(PlacementTest, WithoutAnyWeightNoFielderIsDrawn) {
  game::Game().Play.FielderWeights = {};
  // Nothing is scripted, so with all weights at 0 the result has to be position 0 without a draw,
  // not an endless search for a fielder.
  test::ScriptedDraws none;
  DrawFielderFromWeights();
  EXPECT_EQ(game::Game().Play.FielderPosition, 0);
}

TEST_F(PlacementTest, TheFielderIsDrawnByHisWeight) {
  store::Array1<int, 1, 9>& w = game::Game().Play.FielderWeights;
  w = {};
  w[6] = 10;
  w[4] = 5;
  // Each try draws a number up to 10, then a position up to 9. The position gets the ball when its
  // weight is at least that number, so 10 against a weight of 10 still counts.
  test::ScriptedDraws draws;
  // Position 3 has no weight; position 4 fails with 7 above its 5; position 6 takes it.
  draws.Int(10, 1).Int(9, 3).Int(10, 7).Int(9, 4).Int(10, 10).Int(9, 6);
  DrawFielderFromWeights();
  EXPECT_EQ(game::Game().Play.FielderPosition, 6);
}

TEST_F(PlacementTest, WithTheOutfieldInNoFlyBallOrLinerCarriesDeep) {
  store::SeedRandom(17);
  game::Game().Play.Calls.Outfield = game::OutfieldAlignment::In;
  for (game::ResultCode result : {game::ResultCode::FlyOut, game::ResultCode::LineOut}) {
    for (int ball = 0; ball < 300; ++ball) {
      // Set again for each ball, so that none depends on what the one before left behind.
      game::Game().Play.Result = result;
      ChooseBattedBallPlacement();
      EXPECT_FALSE(game::IsLong(game::Game().Play.HitDepthDetail)) << Text(result);
    }
  }
  // Shows that the alignment holds back balls in the air and not grounders, and that a deep ball
  // can come up at all in such a run.
  int deepGrounders = 0;
  for (int ball = 0; ball < 300; ++ball) {
    game::Game().Play.Result = game::ResultCode::GroundBall;
    ChooseBattedBallPlacement();
    deepGrounders += game::IsLong(game::Game().Play.HitDepthDetail);
  }
  EXPECT_GT(deepGrounders, 0);

  game::Game().Play.Calls.Outfield = game::OutfieldAlignment::Normal;
  int deepFlies = 0;
  for (int ball = 0; ball < 300; ++ball) {
    game::Game().Play.Result = game::ResultCode::FlyOut;
    ChooseBattedBallPlacement();
    deepFlies += game::IsLong(game::Game().Play.HitDepthDetail);
    EXPECT_GE(game::Game().Play.FielderPosition, 7);
    EXPECT_EQ(game::Game().Play.ChanceResult, game::ResultCode::FlyOut);
  }
  EXPECT_GT(deepFlies, 0);
}

TEST_F(PlacementTest, AManuallyEnteredFielderLandsAtHimOrBesideHim) {
  game::Game().Manual.ManualEntryOn = true;
  game::Game().Manual.ManualEntryFielder = 6;
  game::Game().Play.FielderPosition = 6;
  struct Case {
    int first, second, location;
  };
  // A first draw of 2 puts the ball at the shortstop himself, location 6, with no second draw; 0
  // here means none is scripted. After a first draw of 1 the second picks the side: 1 gives 56,
  // towards third base, and 2 gives 64, towards second.
  for (const Case& c : {Case{2, 0, 6}, Case{1, 1, 56}, Case{1, 2, 64}}) {
    test::ScriptedDraws draws;
    draws.Int(2, c.first);
    if (c.second != 0) draws.Int(2, c.second);
    ChooseBattedBallPlacement();
    EXPECT_EQ(game::Game().Play.HitLocation, c.location);
  }
}

}  // namespace
}  // namespace zephra::engine
