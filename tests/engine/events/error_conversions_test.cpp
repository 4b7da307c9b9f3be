#include "engine/events/error_conversions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "store/eras_parks/park_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// Every fielder a .990 fielder in neutral parks; era, fielder and park
// factors are all 1.
class ErrorConversionsTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    for (int slot = 1; slot <= 9; ++slot) store::FieldingTables().FieldingPctByPosition(2, slot)[slot] = 0.990;
    store::Parks(store::kNeutralPark).InfieldErrorFactors[kSeason] = 100;
    game::Game().Outcome.BatterEraSeason = kSeason;
    // The fielder factors need no sharpening in a modern game.
    game::Game().Balance.FielderFactorsSharpened = true;
  }
  game::ResultCode Convert(game::ResultCode result, int position, int draw10000) {
    game::GameState& g = game::Game();
    g.Play.Result = result;
    g.Play.FielderPosition = position;
    test::ScriptedDraws draws;
    draws.Int(10000, draw10000);
    ApplyErrorConversions();
    return g.Play.Result;
  }
};

// 100 x 50 (catcher) x 2 x 0.88 = 8800 per 10000, held at 1500.
TEST_F(ErrorConversionsTest, ACatchersGrounderIsHeldAtFifteenHundred) {
  game::Game().Play.FielderPosition = 2;
  {
    test::ScriptedDraws none;
    EXPECT_NEAR(GroundBallErrorChance(), 8800, 1e-6);
  }
  EXPECT_EQ(Convert(game::ResultCode::GroundBall, 2, 1500), game::ResultCode::GroundBallError);
  EXPECT_EQ(game::Game().Play.HitLocation, 2);
  EXPECT_EQ(Convert(game::ResultCode::GroundBall, 2, 1501), game::ResultCode::GroundBall);
  // The shortstop: 100 x 0.51 x 2 x 0.88.
  game::Game().Play.FielderPosition = 6;
  EXPECT_NEAR(GroundBallErrorChance(), 89.76, 1e-6);
}

// An infielder's grounder takes the parks' infield-error factors; the
// catcher's does not. Today's park errs half again as much, his own park
// is neutral.
TEST_F(ErrorConversionsTest, OnlyTheInfieldersGroundersTakeTheParksErrorFactors) {
  constexpr int kTodaysPark = 2;
  store::Parks(kTodaysPark).InfieldErrorFactors[kSeason] = 150;
  store::Ballparks().CurrentPark = kTodaysPark;
  struct Case {
    int position;
    double chance;
  };
  const Case cases[] = {
      {1, 100 * 0.5 * 1.5 * 2 * 0.88},   // pitcher
      {2, 100 * 50 * 2 * 0.88},          // catcher: no park factor
      {3, 100 * 2.3 * 1.5 * 2 * 0.88},   // first base
      {6, 100 * 0.51 * 1.5 * 2 * 0.88},  // shortstop
      {7, 100 * 1 * 2 * 0.88},           // left field: no park factor
  };
  for (const Case& c : cases) {
    game::Game().Play.FielderPosition = c.position;
    test::ScriptedDraws none;
    EXPECT_NEAR(GroundBallErrorChance(), c.chance, 1e-6) << "position " << c.position;
  }
}

// Even a fielder who catches nothing errs on at most 5 in 100 fly balls.
TEST_F(ErrorConversionsTest, AFlyBallIsNeverAboveFivePerCent) {
  store::FieldingTables().FieldingPctByPosition(2, 8)[8] = 0;
  EXPECT_EQ(Convert(game::ResultCode::FlyOut, 8, 500), game::ResultCode::FlyOutError);
  EXPECT_EQ(game::Game().Play.HitLocation, 8);
  EXPECT_EQ(Convert(game::ResultCode::FlyOut, 8, 501), game::ResultCode::FlyOut);
}

TEST_F(ErrorConversionsTest, NoPopUpErrorUnderTheInfieldFlyRule) {
  game::GameCounts& c = game::Game().Counts;
  c.BaseSituation = game::BaseState::FirstSecond;
  c.Outs = 1;
  store::FieldingTables().FieldingPctByPosition(2, 4)[4] = 0;
  EXPECT_EQ(Convert(game::ResultCode::PopOut, 4, 1), game::ResultCode::PopOut);
  c.Outs = 2;
  EXPECT_EQ(Convert(game::ResultCode::PopOut, 4, 1), game::ResultCode::PopOutError);
}

TEST_F(ErrorConversionsTest, ADroppedFoulPopNearTheLine) {
  game::GameState& g = game::Game();
  store::FieldingTables().FieldingPctByPosition(2, 2)[2] = 0;
  g.Play.Result = game::ResultCode::PopOut;
  g.Play.FielderPosition = 2;
  g.Play.HitLocation = 20;
  test::ScriptedDraws draws;
  draws.Int(10000, 800).Int(10, 8);
  ApplyErrorConversions();
  EXPECT_EQ(g.Play.Result, game::ResultCode::FoulError);
}

// A wild pitcher: the third strike gets away at the cap of 50 in 1000.
TEST_F(ErrorConversionsTest, AStrikeoutWithFirstBaseTakenStaysAStrikeout) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  PitcherRecord().Pitching[1].WP = 255;
  PitcherRecord().Pitching[1].BF = 500;
  c.RunnerOnBase[1] = 5;
  c.BaseSituation = game::BaseState::First;
  c.Outs = 1;
  g.Play.Result = game::ResultCode::Strikeout;
  {
    test::ScriptedDraws none;
    ApplyErrorConversions();
    EXPECT_EQ(g.Play.Result, game::ResultCode::Strikeout);
  }
  c.Outs = 2;
  {
    test::ScriptedDraws draws;
    draws.Int(1000, 50).Int(100, 2);
    ApplyErrorConversions();
    EXPECT_EQ(g.Play.Result, game::ResultCode::StrikeoutError);
  }
  g.Play.Result = game::ResultCode::Strikeout;
  {
    test::ScriptedDraws draws;
    draws.Int(1000, 50).Int(100, 1);
    ApplyErrorConversions();
    EXPECT_EQ(g.Play.Result, game::ResultCode::Strikeout);
  }
  c.RunnerOnBase[1] = 0;
  c.BaseSituation = game::BaseState::Empty;
  test::ScriptedDraws draws;
  draws.Int(1000, 51);
  ApplyErrorConversions();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Strikeout);
}

// Between old-era teams the fielder factors move away from 1 once in the
// game, not again on every play.
TEST_F(ErrorConversionsTest, TheOldEraFielderFactorsAreSharpenedOncePerGame) {
  game::GameState& g = game::Game();
  g.Balance.FielderFactorsSharpened = false;
  g.Balance.FielderFactors[3] = 1.1;
  g.Balance.FielderFactors[4] = 1.6;
  BatterRecord().Season = 1900;
  g.Play.Result = game::ResultCode::Strikeout;
  {
    test::ScriptedDraws draws;
    draws.Int(20, 20).Int(1000, 1000);
    ApplyErrorConversions();
  }
  EXPECT_NEAR(g.Balance.FielderFactors[3], std::pow(1.1, 1.4), 1e-12);
  EXPECT_DOUBLE_EQ(g.Balance.FielderFactors[4], 1.6);
  g.Play.Result = game::ResultCode::Strikeout;
  test::ScriptedDraws draws;
  draws.Int(1000, 1000);
  ApplyErrorConversions();
  EXPECT_NEAR(g.Balance.FielderFactors[3], std::pow(1.1, 1.4), 1e-12);
}

}  // namespace
}  // namespace zephra::engine
