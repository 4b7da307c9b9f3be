/*
 * Checks the percentage CalcDoublePlayChance works out for a ground ball. Each test sets up the
 * bases, outs, fielder and ball with Grounder, adjusts the calls or flags, runs the calculation
 * and reads the result from the game state. Scripted draws pin exact values, while seeded draws
 * check rules that must hold whatever is drawn. The adjustments come after Grounder and before the
 * calculation, which reads them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/grounders/grounder_resolvers.h"
#include "grounder_test.h"
#include "support/draws/scripted_draws.h"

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

  // The calculation's result is read from the play, not from a return value. -99 means no double
  // play is possible at all; 0 means one was possible but the chance came to nothing.
  static int Chance() { return game::Game().Play.GroundBall.DoublePlayChance; }
};

TEST_F(DoublePlayChanceTest, NoneWithoutARunnerOnFirstOrWithTwoOut) {
  struct Case {
    game::BaseState bases;
    int outs;
  };
  const Case cases[] = {{game::BaseState::Empty, 0},
                        {game::BaseState::Second, 0},
                        {game::BaseState::SecondThird, 1},
                        {game::BaseState::First, 2},
                        {game::BaseState::Loaded, 2}};
  for (const Case& c : cases) {
    Grounder(c.bases, c.outs, 6, 6);
    // The script is empty because these cases are settled before anything is drawn.
    test::ScriptedDraws none;
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), -99) << Text(c.bases) << " " << c.outs;
  }
}

// A grounder at the shortstop (47 x 1.35), the older batter's era (x 0.75),
// the shortstop's factor (x 1.1), the pre-1970 cut (x 0.8 - 5) and +4 - 1.
TEST_F(DoublePlayChanceTest, TheInfieldInCutsTheChanceToAHundredthUnlessTheBasesAreLoaded) {
  struct Case {
    game::InfieldAlignment infield;
    game::BaseState bases;
    bool drawsAfterAlignment;
    int expected;
  };
  // Multiplied out unrounded, 47 x 1.35 x 0.75 x 1.1 is 52.35; x 0.8 - 5 leaves 36.88, and +4 - 1
  // makes 39.88, held here as 39. A hundredth of that is below 1, hence the 0 with the infield in.
  const Case cases[] = {
      {game::InfieldAlignment::Normal, game::BaseState::First, true, 39},  {game::InfieldAlignment::In, game::BaseState::First, false, 0},
      {game::InfieldAlignment::In, game::BaseState::FirstThird, false, 0}, {game::InfieldAlignment::In, game::BaseState::Loaded, true, 39},
      {game::InfieldAlignment::Halfway, game::BaseState::First, true, 31},
  };
  for (const Case& c : cases) {
    Grounder(c.bases, 0, 6, 6);
    game::Game().Play.Calls.Infield = c.infield;
    test::ScriptedDraws draws;
    // With the infield in and the bases not loaded the calculation stops at the alignment, so
    // those rows script no draws. Adding or reordering a draw in the calculation means changing
    // this list too.
    if (c.drawsAfterAlignment) draws.Int(2, 1).Int(15, 15).Int(5, 1).Int(25, 1).Int(7, 4).Int(7, 1);
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), c.expected) << Text(c.infield) << " " << Text(c.bases);
  }
}

TEST_F(DoublePlayChanceTest, ASureDoublePlayStaysWithin95And98) {
  // The chance is 94 plus a draw from 1 to 4, so draws of 1, 2 and 4 give 95, 96 and 98.
  const std::vector<std::pair<int, int>> cases = {{1, 95}, {2, 96}, {4, 98}};
  for (const auto& [draw, expected] : cases) {
    // The catcher pouncing on a short ball in front of the plate.
    Grounder(game::BaseState::First, 0, 2, 2, game::BallDepth::Short);
    test::ScriptedDraws draws;
    draws.Int(5, 5).Int(4, draw);
    CalcDoublePlayChance();
    EXPECT_EQ(Chance(), expected);
  }
}

TEST_F(DoublePlayChanceTest, EveryChanceIsNoneOrAWholePercentUpTo98) {
  constexpr int kFielders[] = {1, 2, 3, 4, 5, 6};
  constexpr int kLocations[] = {1, 2, 3, 4, 5, 6, 30, 43, 50, 56, 64};
  constexpr game::BallDepth kDepths[] = {game::BallDepth::Short, game::BallDepth::Medium, game::BallDepth::Long, game::BallDepth::LongPlus};
  constexpr game::InfieldAlignment kInfields[] = {game::InfieldAlignment::Normal, game::InfieldAlignment::In, game::InfieldAlignment::Corners,
                                            game::InfieldAlignment::Halfway, game::InfieldAlignment::InThird};
  constexpr game::ResultCode kResults[] = {game::ResultCode::GroundBall, game::ResultCode::BadBunt, game::ResultCode::GoodBunt};
  constexpr game::BaseState kBases[] = {game::BaseState::First, game::BaseState::FirstSecond, game::BaseState::FirstThird, game::BaseState::Loaded};
  // SetUp's 1930 batter is left alone by the rate rules; a 2019 season with double plays and
  // at-bats on record gives them figures to work with.
  Player(1, kBatter).Season = 2019;
  Player(1, kBatter).BattingExtra[1].GIDP = 20;
  Player(1, kBatter).BattingExtra[2].GIDP = 9;
  Player(1, kBatter).Batting(2, 2).AB = 200;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    store::SeedRandom(seed);
    // RandomInt counts from 1, so one is taken off to index the list. In the same way RandomInt(2)
    // - 1 gives no outs or one, which together with a runner on first in every base state gets
    // past the early -99.
    const auto pick = [](const auto& list) { return list[store::RandomInt(static_cast<int>(std::size(list))) - 1]; };
    Grounder(pick(kBases), store::RandomInt(2) - 1, pick(kFielders), pick(kLocations), pick(kDepths));
    game::CurrentPlay& play = game::Game().Play;
    play.Calls.Infield = pick(kInfields);
    play.Result = pick(kResults);
    // The flag follows the drawn result, so a bunt result never comes without its call.
    play.Calls.BuntOn = play.Result != game::ResultCode::GroundBall;
    play.Calls.HitAndRunOn = store::RandomInt(5) == 1;
    CalcDoublePlayChance();
    EXPECT_TRUE(Chance() == -99 || (Chance() >= 0 && Chance() <= 98)) << seed << ": " << Chance();
  }
}

TEST_F(DoublePlayChanceTest, NoChanceOnADragBuntABallBehindTheRunnerOrAGoodBunt) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    // Kind 0 is the drag bunt, 1 the ball hit behind the runner and 2 the good bunt. Repeating
    // them over 20 seeds shows that the 0 does not hang on the draws.
    for (int kind = 0; kind < 3; ++kind) {
      Grounder(game::BaseState::First, 0, 3, 30);
      game::CurrentPlay& play = game::Game().Play;
      if (kind == 0) play.DragBuntOn = 1;
      if (kind == 1) play.GroundBall.HitBehindRunnerFlag = true;
      if (kind == 2) {
        play.Result = game::ResultCode::GoodBunt;
        play.Calls.BuntOn = true;
      }
      store::SeedRandom(seed);
      CalcDoublePlayChance();
      EXPECT_EQ(Chance(), 0) << kind << " " << seed;
    }
  }
}

TEST_F(DoublePlayChanceTest, AnEnteredPlayDecides) {
  game::Game().Manual.ManualEntryOn = true;
  for (const bool doublePlay : {true, false}) {
    Grounder(game::BaseState::First, 0, 6, 6);
    game::Game().Manual.ManualDoublePlay = doublePlay;
    store::SeedRandom(3);
    CalcDoublePlayChance();
    // An entered double play gets 100, above the 98 that a calculated chance may reach, so it is
    // certain; an entered play without one gets 0 even with a runner on first and nobody out.
    EXPECT_EQ(Chance(), doublePlay ? 100 : 0);
  }
}

}  // namespace
}  // namespace zephra::engine
