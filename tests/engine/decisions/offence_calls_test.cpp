#include <gtest/gtest.h>

#include "engine/decisions/offence_calls.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// The visitors' computer manager (hit-and-run and bunt-for-hit tendencies
// 3) calls for its batter (slot 3) in an autoplay game, nobody out, 0-0.
class OffenceCallsTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = true;
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    g.PitchByPitchMode = 0;
    g.Counts.Inning = 5;
    g.Counts.ScheduledInnings = 9;
    store::Managers(kVisitors).Tendencies[5] = 3;
    store::Managers(kVisitors).Tendencies[6] = 3;
    Batter().HitAndRun = 5;
  }
  static store::PlayerRecord& Batter() { return store::Sides().SidePlayers(1, kBatter); }
};

TEST_F(OffenceCallsTest, AHitAndRunSendsTheRunnerOnFirst) {
  game::GameState& g = game::Game();
  g.Counts.RunnerOnBase[1] = 5;
  g.Records.BasePercent[1] = 80;
  // The batter's rating 5 meets 2 + 3; 80 beats 4 / 4 x 46 and the slow-runner draw 21.
  test::ScriptedDraws draws;
  draws.Int(5, 2).Int(12, 1).Int(20, 1);
  ConsiderHitAndRun();
  EXPECT_TRUE(g.Play.Calls.HitAndRunOn);
  EXPECT_TRUE(g.Play.Calls.RunnersGoing);
  EXPECT_TRUE(g.Play.Calls.RunnerGoing[1]);
}

// The same batter and runner, and no draw at all, in the situations that
// never see a hit-and-run.
TEST_F(OffenceCallsTest, NoHitAndRunWithTwoStrikesTwoOutsOrARunnerOnSecondAlone) {
  struct Case {
    const char* name;
    int strikes;
    int outs;
    int onFirst;
    int onSecond;
  };
  const Case cases[] = {{"two strikes", 2, 0, 5, 0}, {"two outs", 0, 2, 5, 0}, {"second alone", 0, 0, 0, 5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    game::GameState& g = game::Game();
    g.Play.Calls = game::PitchCalls{};
    g.Counts.Strikes = k.strikes;
    g.Counts.Outs = k.outs;
    g.Counts.RunnerOnBase[1] = k.onFirst;
    g.Counts.RunnerOnBase[2] = k.onSecond;
    g.Records.BasePercent[1] = g.Records.BasePercent[2] = 95;
    test::ScriptedDraws none;
    ConsiderHitAndRun();
    EXPECT_FALSE(g.Play.Calls.HitAndRunOn);
    EXPECT_FALSE(g.Play.Calls.RunnersGoing);
  }
}

// With the bases empty a skilled bunter (level 9) is drawn to try; his
// season home-run rate then decides against 0.015 + Rnd x 0.08, at most 9.5 %.
TEST_F(OffenceCallsTest, TheHomeRunRateDecidesTheBuntForAHit) {
  struct Case {
    int atBats;
    int homeRuns;
    bool bunts;
  };
  // 10 % never bunts; 9 % does under the highest draw; no at-bats counts as
  // no home runs, and the draw is still taken.
  const Case cases[] = {{100, 10, false}, {100, 9, true}, {0, 0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.atBats * 1000 + k.homeRuns);
    game::GameState& g = game::Game();
    g.Play.Calls = game::PitchCalls{};
    g.Step.BuntForHitAttempts = 0;
    Batter().BuntHit = 109;
    Batter().SeasonBatting.AB = static_cast<std::int16_t>(k.atBats);
    Batter().SeasonBatting.HR = static_cast<std::uint8_t>(k.homeRuns);
    test::ScriptedDraws draws;
    draws.Int(10, 5).Int(100, 50).Int(9, 1).Int(6, 1).Int(6, 1).Uniform(0.9999F);
    if (k.bunts) draws.Int(2, 1);
    ConsiderBuntForHit();
    EXPECT_EQ(g.Play.Calls.BuntOn, k.bunts);
    EXPECT_EQ(g.Play.Calls.Bunt, k.bunts ? game::BuntKind::ForHit : game::BuntKind::None);
    EXPECT_EQ(g.Step.BuntForHitAttempts, k.bunts ? 1 : 0);
  }
}

TEST_F(OffenceCallsTest, NoBuntForAHitFromTheLastScheduledInning) {
  game::GameState& g = game::Game();
  g.Counts.Inning = 9;
  Batter().BuntHit = 109;
  test::ScriptedDraws draws;
  draws.Int(10, 5).Int(100, 50).Int(9, 1).Int(6, 1).Int(6, 1).Uniform(0.5F);
  ConsiderBuntForHit();
  EXPECT_FALSE(g.Play.Calls.BuntOn);
}

}  // namespace
}  // namespace zephra::engine
