/*
 * Checks the steal chances that CalcStealChances leaves in the shared game records, and the season
 * figures StealFiguresOf draws from a player's record. Because the chances depend on random draws,
 * most tests set up runners and then assert bounds or totals over a fixed range of seeds instead
 * of one exact value.
 */
#include "engine/step/steal_chances.h"

#include <gtest/gtest.h>

#include "engine/steals/runner_steal_figures.h"
#include "steal_test.h"
#include "store/basics/random.h"

namespace zephra::engine {
namespace {

class StealChancesTest : public test::StealTest {
 protected:
  // Matches the slots Runners() fills: the runner on first is slot 4, on third slot 6.
  static store::PlayerRecord& Runner(int base) { return Player(1, 3 + base); }

  // The chances over many seeded draws: `check` sees each result.
  template <class Check>
  static void OverSeeds(Check check) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      store::SeedRandom(seed);
      CalcStealChances();
      // A failed ASSERT inside `check` returns only from that callback, so the remaining seeds
      // still run and may report again.
      check();
    }
  }
};

TEST_F(StealChancesTest, AttemptsAndSuccessFromTheRealSeason) {
  struct Case {
    int season;
    int steals;
    int caught;
    double attempts;
    int percent;
  };
  // The percent is steals over attempts, rounded: in the first case attempts are about 44.42, and
  // 30 / 44.42 gives 68; in the third, 30 / 35 gives 86.
  const Case cases[] = {
      {1930, 30, 0, 1 + 1.1 * 30 / 0.76, 68},  // times caught not kept before 1940
      {1950, 30, 0, 30, 100},
      {1930, 30, 5, 35, 86},
      {2019, 0, 0, 1, 0},  // no attempt at all
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.season * 1000 + k.steals * 10 + k.caught);
    // Works on a copy, so one case's season and totals don't reach the fixture's player.
    store::PlayerRecord runner = Runner(1);
    runner.Season = static_cast<std::int16_t>(k.season);
    runner.BattingExtra[1].SB = static_cast<std::uint8_t>(k.steals);
    runner.BattingExtra[1].CS = static_cast<std::uint8_t>(k.caught);
    const RunnerStealFigures f = StealFiguresOf(runner);
    EXPECT_NEAR(f.Attempts, k.attempts, 1e-9);
    EXPECT_EQ(f.SuccessPercent, k.percent);
  }
}

// A runner on third can steal home no better than his running allows.
TEST_F(StealChancesTest, TheStealOfHomeIsBoundByTheRunnersRating) {
  for (int rating : {0, 1, 3, 8}) {
    SCOPED_TRACE(rating);
    Runners({1, 3});
    Runner(3).BaseRun = static_cast<std::uint8_t>(rating);
    Runner(3).BattingExtra[1].SB = 60;
    Runner(3).BattingExtra[1].CS = 2;
    OverSeeds([rating] {
      const int chance = game::Game().Records.BasePercent[3];
      if (rating == 0) {
        ASSERT_EQ(chance, 0);
      } else {
        // A rating of 8 allows at most 35, despite 60 steals in 62 tries; rating 0 is held to
        // exactly 0, not to the 3 this formula would give.
        ASSERT_LE(chance, 4 * rating + 3);
      }
    });
  }
}

TEST_F(StealChancesTest, APinchRunningSpecialistIsAlwaysHeld) {
  Runners({1});
  Runner(1).SeasonBatting.AB = 5;
  Runner(1).BattingExtra[1].SB = 25;
  Runner(1).BattingExtra[1].CS = 5;
  OverSeeds([] {
    ASSERT_EQ(game::Game().Records.HoldRunnerFlags[1], 1);
    ASSERT_GE(game::Game().Records.BasePercent[1], 0);
    ASSERT_LE(game::Game().Records.BasePercent[1], 99);
  });
}

TEST_F(StealChancesTest, EmptyBasesKeepOnlyTheFloorsAndNoRunnerIsHeld) {
  Runners({});
  // A stale flag on an empty base, which the first calculation has to clear.
  game::Game().Records.HoldRunnerFlags[2] = 1;
  OverSeeds([] {
    const game::GameRecords& r = game::Game().Records;
    ASSERT_GE(r.BasePercent[1], 2);  // 5 less at most 3
    ASSERT_LE(r.BasePercent[1], 8);
    ASSERT_EQ(r.BasePercent[3], 0);
    for (int base = 1; base <= 3; ++base) ASSERT_EQ(r.HoldRunnerFlags[base], 0);
  });
}

TEST_F(StealChancesTest, TheRemoteSideOfAnInternetGameKeepsTheChances) {
  Runners({1});
  game::Game().IsInternetClient = true;
  // Values set beforehand that must survive the call unchanged.
  game::Game().Records.BasePercent[1] = 77;
  game::Game().Records.HoldRunnerFlags[1] = 1;
  test::RiggedDraws draws;
  CalcStealChances();
  EXPECT_EQ(game::Game().Records.BasePercent[1], 77);
  EXPECT_EQ(game::Game().Records.HoldRunnerFlags[1], 1);
}

// A prolific base stealer against a weak-armed catcher is more likely safe
// than a runner who never steals.
TEST_F(StealChancesTest, AFastThiefDoesBetterThanARunnerWhoNeverSteals) {
  Runners({1});
  long never = 0;
  // The baseline has to be summed before the same runner is given his speed and steals below.
  OverSeeds([&never] { never += game::Game().Records.BasePercent[1]; });
  Runner(1).BaseRun = 9;
  Runner(1).BattingExtra[1].SB = 60;
  Runner(1).BattingExtra[1].CS = 10;
  long thief = 0;
  OverSeeds([&thief] { thief += game::Game().Records.BasePercent[1]; });
  // Over 300 seeds this asks for a lead averaging more than 20 points a draw.
  EXPECT_GT(thief, never + 300 * 20);
}

}  // namespace
}  // namespace zephra::engine
