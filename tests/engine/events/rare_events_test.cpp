/*
 * Drives the low-chance steps that alter a play: clock violations, odd plays, a struck runner,
 * catcher's interference, rundowns, runners breaking early, and the overrides for hit-and-run,
 * fouls and repeated hit batsmen. Each test plants a situation and usually a result, scripts the
 * draws in the order the step takes them, and reads back the result and flags in the shared game
 * state. Most steps either replace the planted result or leave it alone, so loops plant it again
 * for every case.
 */
#include "engine/events/rare_events.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/events/result_overrides.h"
#include "engine/events/runner_start.h"
#include "engine/outcome/find_pitch_result.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class RareEventsTest : public test::OutcomeTest {};

// Without the clock rule the decision never looks for a violation.
TEST_F(RareEventsTest, WithoutTheClockRuleNoViolationIsCharged) {
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.Counts.Inning = 3;
  store::SeedRandom(19);
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  for (int pa = 0; pa < 300; ++pa) {
    FindPitchResult();
    EXPECT_FALSE(g.Play.BatterClockViolation || g.Play.PitcherClockViolation);
  }
  // Unlowered chances could keep the flags down by luck even over 300 decisions. Counting the
  // draws up to 5000, the range used for violations, shows that the question was never put.
  EXPECT_EQ(std::count(draws.Log().begin(), draws.Log().end(), "RandomInt(5000)"), 0);
}

TEST_F(RareEventsTest, AClockViolationIsAStrikeOrABall) {
  struct Case {
    int balls;
    int strikes;
    std::initializer_list<int> draws;  // 5000 [, 10], 5000 [, 10]
    game::ResultCode result;
    bool batter;
    bool pitcher;
  };
  game::GameState& g = game::Game();
  // In the second row the batter draws a violation (1), but with two strikes a further draw of 2
  // cancels it; the pitcher's own 1 then makes a ball. In the last row the pitcher's violation
  // would be ball four, and the same kind of second draw lets him off.
  for (const Case& c : {Case{0, 1, {1}, game::ResultCode::Strike, true, false},
                        Case{0, 2, {1, 2, 1}, game::ResultCode::Ball, false, true},
                        Case{0, 2, {1, 1}, game::ResultCode::Strikeout, true, false},
                        Case{3, 0, {2, 1, 1}, game::ResultCode::Walk, false, true},
                        Case{3, 0, {2, 1, 2}, game::ResultCode::None, false, false}}) {
    g.Counts.Balls = c.balls;
    g.Counts.Strikes = c.strikes;
    g.Play.Result = game::ResultCode::None;
    test::ScriptedDraws draws;
    const int* d = c.draws.begin();
    draws.Int(5000, *d);
    // A violation that would end the plate appearance, on strike three or ball four, needs a
    // confirming 1 from a second draw up to 10.
    if (*d == 1 && c.strikes == 2) draws.Int(10, *++d);
    // The pitcher's clock is looked at only when the batter has not been charged, so one call
    // never charges both.
    if (!c.batter) {
      draws.Int(5000, *++d);
      if (*d == 1 && c.balls == 3) draws.Int(10, *++d);
    }
    EXPECT_EQ(DrawClockViolation(), c.batter || c.pitcher);
    EXPECT_EQ(g.Play.Result, c.result);
    EXPECT_EQ(g.Play.BatterClockViolation, c.batter);
    EXPECT_EQ(g.Play.PitcherClockViolation, c.pitcher);
  }
}

TEST_F(RareEventsTest, OddPlaysNeedTheBasesEmpty) {
  game::GameState& g = game::Game();
  // 7 and 8 sit on either side of the border between the odd out and the odd hit.
  for (auto [d, result] : {std::pair{2, game::ResultCode::OddBasesEmptyExtra}, std::pair{7, game::ResultCode::OddBasesEmptyOut},
                           std::pair{8, game::ResultCode::OddBasesEmptyHit}}) {
    test::ScriptedDraws draws;
    draws.Int(10, d);
    DrawBasesEmptyOddPlay();
    EXPECT_EQ(g.Play.Result, result);
  }
  g.Play.Result = game::ResultCode::GroundBall;
  g.Counts.BaseSituation = game::BaseState::Third;
  // With a runner on third the step must return before drawing, so nothing is scripted.
  test::ScriptedDraws none;
  DrawBasesEmptyOddPlay();
  EXPECT_EQ(g.Play.Result, game::ResultCode::GroundBall);
}

TEST_F(RareEventsTest, AGrounderMayHitARunnerButNotWithTheBasesLoaded) {
  game::GameState& g = game::Game();
  for (auto [bases, result] : {std::pair{game::BaseState::First, game::ResultCode::HitRunner},
                               std::pair{game::BaseState::Loaded, game::ResultCode::GroundBall}}) {
    g.Counts.BaseSituation = bases;
    g.Play.Result = game::ResultCode::GroundBall;
    test::ScriptedDraws draws;
    // The 1 out of 750 is what puts the ball on the runner. With the bases loaded the same draws
    // leave a plain grounder.
    draws.Int(1000, 2).Int(750, 1).Int(100, 41);
    DrawRareEvents();
    EXPECT_EQ(g.Play.Result, result);
  }
}

// The catcher interferes only with a batter who has come up before.
TEST_F(RareEventsTest, CatchersInterferenceWaitsForTheSecondPlateAppearance) {
  game::GameState& g = game::Game();
  store::Sides().SidePlayers(2, 2).Range[2] = 10;
  g.Play.Result = game::ResultCode::FlyOut;
  {
    test::ScriptedDraws draws;
    draws.Int(1000, 2).Int(750, 2).Int(100, 40).Int(3200, 1);
    DrawRareEvents();
    EXPECT_EQ(g.Play.Result, game::ResultCode::FlyOut);
  }
  // Both halves use the same four draws; the at-bat added here is the only change, and it turns
  // the fly out into interference.
  BatterRecord().Batting(3, 2).AB = 1;
  test::ScriptedDraws draws;
  draws.Int(1000, 2).Int(750, 2).Int(100, 40).Int(3200, 1);
  DrawRareEvents();
  EXPECT_EQ(g.Play.Result, game::ResultCode::CatcherInterference);
}

TEST_F(RareEventsTest, ARunnerOnSecondIsCaughtOffOnAGrounder) {
  game::GameState& g = game::Game();
  for (auto [bases, result] : {std::pair{game::BaseState::Second, game::ResultCode::RundownGroundBall},
                               std::pair{game::BaseState::First, game::ResultCode::GroundBall}}) {
    g.Counts.BaseSituation = bases;
    g.Play.Result = game::ResultCode::GroundBall;
    test::ScriptedDraws draws;
    // The winning draw is the same in both cases, so only the base the runner holds decides
    // between a rundown and a plain grounder.
    draws.Int(60, 1);
    DrawGroundBallRundown();
    EXPECT_EQ(g.Play.Result, result);
  }
}

class RunnerStartTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = 5;
    c.BaseSituation = game::BaseState::First;
    store::Sides().SidePlayers(1, 5).BattingExtra[1].SB = 20;
  }
};

// From the ninth inning on the inning test always fails.
TEST_F(RunnerStartTest, NoRunnerBreaksOnHisOwnInTheNinth) {
  game::GameState& g = game::Game();
  g.Counts.Inning = 9;
  test::ScriptedDraws draws;
  // The draw up to 8 has to reach the inning number. Even an 8 falls short in the ninth, while a 1
  // is enough in the first, and only then do the three further draws follow.
  draws.Int(20, 1).Int(4, 1).Int(8, 8);
  DrawRunnerStart();
  EXPECT_FALSE(g.Play.Calls.RunnersGoing);
  g.Counts.Inning = 1;
  draws.Int(20, 1).Int(4, 2).Int(8, 1);
  draws.Int(20, 20).Int(3, 1).Int(25, 1);
  DrawRunnerStart();
  EXPECT_TRUE(g.Play.Calls.RunnersGoing);
  EXPECT_TRUE(g.Play.Calls.RunnerGoing[1]);
  EXPECT_TRUE(g.Records.RunnerOddStart);
}

class ResultOverridesTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::Game().Play.Calls.HitAndRunOn = true;
    game::Game().Play.Result = game::ResultCode::Single;
  }
};

// Rated 0, the batter misses 90 times in 100: the draw is below 90.
TEST_F(ResultOverridesTest, AHitAndRunBatterRatedZeroMissesEightyNineInAHundred) {
  game::GameState& g = game::Game();
  BatterRecord().HitAndRun = 0;
  for (auto [draw, missed] : {std::pair{89, true}, std::pair{90, false}}) {
    // A miss changes the result and both flags, so all three are put back before the next draw is
    // tried.
    g.Play.Result = game::ResultCode::Single;
    g.Play.HitAndRunMissed = false;
    g.Play.Calls.HitAndRunOn = true;
    test::ScriptedDraws draws;
    draws.Int(5, 2).Int(100, draw);
    ApplyHitAndRunOverrides();
    EXPECT_EQ(g.Play.Result, missed ? game::ResultCode::Steal : game::ResultCode::Single);
    EXPECT_EQ(g.Play.HitAndRunMissed, missed);
    EXPECT_EQ(g.Play.Calls.HitAndRunOn, !missed);
  }
}

TEST_F(ResultOverridesTest, LimitedVideoExtrasHaveNoFouls) {
  game::GameState& g = game::Game();
  store::Setup().LimitVideoExtras = 1;
  // One out is needed because the first inning allows no foul before it; without it the single
  // would stand for that reason and not because of the setting.
  g.Counts.Outs = 1;
  test::ScriptedDraws draws;
  draws.Int(100, 1);
  ApplyAtBatOverrides();
  // Here the step is scripted without the draw up to 5 that comes before the miss draw when the
  // extras are not limited.
  draws.Int(100, 99);
  ApplyHitAndRunOverrides();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Single);
}

// Hit once already, a batter's next hit-by-pitch is a walk 70 times in 100.
TEST_F(ResultOverridesTest, ABatterHitBeforeIsWalkedInstead) {
  game::GameState& g = game::Game();
  g.Play.Calls.HitAndRunOn = false;
  g.Counts.Outs = 1;
  BatterRecord().Batting(3, 1).HBP = 1;
  for (auto [draw, result] : {std::pair{7, game::ResultCode::Walk}, std::pair{8, game::ResultCode::HitByPitch}}) {
    g.Play.Result = game::ResultCode::HitByPitch;
    test::ScriptedDraws draws;
    // 100 gets past the foul draw, which would otherwise replace the result first. The next draw,
    // up to 10, makes a walk up to 7 and leaves the hit batsman from 8.
    draws.Int(100, 100).Int(10, draw);
    ApplyAtBatOverrides();
    EXPECT_EQ(g.Play.Result, result);
  }
}

TEST_F(ResultOverridesTest, TheFirstInningHasNoFoulBeforeTheFirstOut) {
  game::GameState& g = game::Game();
  g.Play.Calls.HitAndRunOn = false;
  {
    test::ScriptedDraws none;
    ApplyAtBatOverrides();
    EXPECT_EQ(g.Play.Result, game::ResultCode::Single);
  }
  // Still nobody is out, but the other side now bats, so the foul draw is taken again. The rule
  // covers only the first side's turn.
  g.Counts.BattingSide = 2;
  g.Counts.FieldingSide = 1;
  test::ScriptedDraws draws;
  // A draw exactly equal to the park's chance still counts as a foul.
  draws.Int(100, ParkFoulChance(store::kNeutralPark));
  ApplyAtBatOverrides();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Foul);
}

}  // namespace
}  // namespace zephra::engine
