#include <gtest/gtest.h>

#include <vector>

#include "engine/grounders/grounder_resolvers.h"
#include "grounder_test.h"
#include "support/scripted_draws.h"

namespace zephra::engine {
namespace {

class DoublePlayChanceTest : public test::GrounderTest {
 protected:
  void SetUp() override {
    GrounderTest::SetUp();
    // Pivot ratings that add nothing, a batter of an era the rate rules
    // leave alone.
    Player(2, 4).DPPivot = 7;
    Player(2, 6).DPPivot = 6;
    Player(1, kBatter).Season = 1930;
  }

  static int Chance() { return Game().Play.GroundBall.DoublePlayChance; }
};

TEST_F(DoublePlayChanceTest, NoneWithoutARunnerOnFirstOrWithTwoOut) {
  struct Case {
    BaseState bases;
    int outs;
  };
  const Case cases[] = {{BaseState::Empty, 0},
                        {BaseState::Second, 0},
                        {BaseState::SecondThird, 1},
                        {BaseState::First, 2},
                        {BaseState::Loaded, 2}};
  for (const Case& c : cases) {
    Grounder(c.bases, c.outs, 6, 6);
    test::ScriptedDraws none;
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), -99) << Text(c.bases) << " " << c.outs;
  }
}

// A grounder at the shortstop (47 x 1.35), the older batter's era (x 0.75),
// the shortstop's factor (x 1.1), the pre-1970 cut (x 0.8 - 5) and +4 - 1.
TEST_F(DoublePlayChanceTest, TheInfieldInCutsTheChanceToAHundredthUnlessTheBasesAreLoaded) {
  struct Case {
    InfieldAlignment infield;
    BaseState bases;
    bool drawsAfterAlignment;
    int expected;
  };
  const Case cases[] = {
      {InfieldAlignment::Normal, BaseState::First, true, 39},  {InfieldAlignment::In, BaseState::First, false, 0},
      {InfieldAlignment::In, BaseState::FirstThird, false, 0}, {InfieldAlignment::In, BaseState::Loaded, true, 39},
      {InfieldAlignment::Halfway, BaseState::First, true, 31},
  };
  for (const Case& c : cases) {
    Grounder(c.bases, 0, 6, 6);
    Game().Play.Calls.Infield = c.infield;
    test::ScriptedDraws draws;
    if (c.drawsAfterAlignment) draws.Int(2, 1).Int(15, 15).Int(5, 1).Int(25, 1).Int(7, 4).Int(7, 1);
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), c.expected) << Text(c.infield) << " " << Text(c.bases);
  }
}

TEST_F(DoublePlayChanceTest, ASureDoublePlayStaysWithin95And98) {
  const std::vector<std::pair<int, int>> cases = {{1, 95}, {2, 96}, {4, 98}};
  for (const auto& [draw, expected] : cases) {
    // The catcher pouncing on a short ball in front of the plate.
    Grounder(BaseState::First, 0, 2, 2, BallDepth::Short);
    test::ScriptedDraws draws;
    draws.Int(5, 5).Int(4, draw);
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), expected);
  }
}

TEST_F(DoublePlayChanceTest, EveryChanceIsNoneOrAWholePercentUpTo98) {
  constexpr int kFielders[] = {1, 2, 3, 4, 5, 6};
  constexpr int kLocations[] = {1, 2, 3, 4, 5, 6, 30, 43, 50, 56, 64};
  constexpr BallDepth kDepths[] = {BallDepth::Short, BallDepth::Medium, BallDepth::Long, BallDepth::LongPlus};
  constexpr InfieldAlignment kInfields[] = {InfieldAlignment::Normal, InfieldAlignment::In, InfieldAlignment::Corners,
                                            InfieldAlignment::Halfway, InfieldAlignment::InThird};
  constexpr ResultCode kResults[] = {ResultCode::GroundBall, ResultCode::BadBunt, ResultCode::GoodBunt};
  constexpr BaseState kBases[] = {BaseState::First, BaseState::FirstSecond, BaseState::FirstThird, BaseState::Loaded};
  Player(1, kBatter).Season = 2019;
  Player(1, kBatter).BattingExtra[1].GIDP = 20;
  Player(1, kBatter).BattingExtra[2].GIDP = 9;
  Player(1, kBatter).Batting(2, 2).AB = 200;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    store::SeedRandom(seed);
    const auto pick = [](const auto& list) { return list[store::RandomInt(static_cast<int>(std::size(list))) - 1]; };
    Grounder(pick(kBases), store::RandomInt(2) - 1, pick(kFielders), pick(kLocations), pick(kDepths));
    CurrentPlay& play = Game().Play;
    play.Calls.Infield = pick(kInfields);
    play.Result = pick(kResults);
    play.Calls.BuntOn = play.Result != ResultCode::GroundBall;
    play.Calls.HitAndRunOn = store::RandomInt(5) == 1;
    CalcDoublePlayChance();
    EXPECT_TRUE(Chance() == -99 || (Chance() >= 0 && Chance() <= 98)) << seed << ": " << Chance();
  }
}

TEST_F(DoublePlayChanceTest, NoChanceOnADragBuntABallBehindTheRunnerOrAGoodBunt) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    for (int kind = 0; kind < 3; ++kind) {
      Grounder(BaseState::First, 0, 3, 30);
      CurrentPlay& play = Game().Play;
      if (kind == 0) play.DragBuntOn = 1;
      if (kind == 1) play.GroundBall.HitBehindRunnerFlag = true;
      if (kind == 2) {
        play.Result = ResultCode::GoodBunt;
        play.Calls.BuntOn = true;
      }
      store::SeedRandom(seed);
      CalcDoublePlayChance();
      EXPECT_EQ(Chance(), 0) << kind << " " << seed;
    }
  }
}

TEST_F(DoublePlayChanceTest, AnEnteredPlayDecides) {
  Game().Manual.ManualEntryOn = true;
  for (const bool doublePlay : {true, false}) {
    Grounder(BaseState::First, 0, 6, 6);
    Game().Manual.ManualDoublePlay = doublePlay;
    store::SeedRandom(3);
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), doublePlay ? 100 : 0);
  }
}

}  // namespace
}  // namespace zephra::engine
