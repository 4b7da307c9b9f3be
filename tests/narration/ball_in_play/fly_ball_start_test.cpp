/*
 * Runs the whole start of a fly ball's narration under many random seeds and checks what the told
 * lines and play flags add up to. ForSeeds seeds the generator, rebuilds the play with StartFly,
 * calls DescribeFlyBallStart and hands the finished play to the test's own check. Wind, batter's
 * hand, fielding value and counts are set before ForSeeds runs, so the tests rely on StartFly
 * leaving them alone. Rates are judged within a tolerance, while rules without exceptions are
 * expected to hold on each seed tried.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "fly_ball_test.h"
#include "narration/phrase_builders.h"
#include "store/basics/random.h"

namespace zephra::narration {
namespace {

using game::BallDepth;
using game::ResultCode;
using game::WindDirection;

class FlyBallStartTest : public test::FlyBallTest {
 protected:
  static constexpr int kRuns = 2000;

  // Describes the fly once for each seed 1..runs; `check` sees each play.
  template <class Check>
  static void ForSeeds(const Fly& fly, int runs, Check check) {
    // Seeding inside the loop makes a play depend on its seed alone and not on how many draws the
    // play before it used, so the seed printed by a failed check is enough to replay it.
    for (int seed = 1; seed <= runs; ++seed) {
      store::SeedRandom(static_cast<std::uint64_t>(seed));
      StartFly(fly);
      DescribeFlyBallStart();
      check(seed);
    }
  }
  static bool GoingBackLine(std::string_view line) {
    // These match anywhere in a line, since a fielder's name may stand before them; "back goes "
    // counts only as the start of a line.
    constexpr std::array<std::string_view, 7> kWords = {"going back", "back pedaling", "drifting back", "backing up",
                                                        "chasing back", "racing back", "goes back"};
    for (std::string_view word : kWords) {
      if (line.find(word) != std::string_view::npos) return true;
    }
    return line.starts_with("back goes ");
  }
};

TEST_F(FlyBallStartTest, TheLongestDriveNeverDivesLeapsOrDriftsAndGoesBackOneTimeInFive) {
  const Fly flies[] = {{BallDepth::LongPlusPlus, 78, 7, ResultCode::FlyOut},
                       {BallDepth::LongPlusPlus, 89, 8, ResultCode::Double},
                       {BallDepth::LongPlusPlus, 9, 9, ResultCode::HomeRun}};
  for (const Fly& fly : flies) {
    int wentBack = 0;
    ForSeeds(fly, kRuns, [&](int seed) {
      EXPECT_EQ(Play().HitPhraseFlag, 0) << seed;
      EXPECT_EQ(Play().CatchPhraseFlag, 0) << seed;
      EXPECT_FALSE(AnyLineHas("dives") || AnyLineHas("leaps") || AnyLineHas("drifts to") || AnyLineHas("moves to"))
          << seed;
      for (int line = 3; line <= LineCount(); ++line) {
        if (!GoingBackLine(Line(line))) continue;
        ++wentBack;
        EXPECT_EQ(Line(line + 1), "..") << seed;
        break;
      }
    });
    // One in five of 2000 plays is 400, so 301 to 499 pass. The standard deviation is about 18
    // plays, which leaves the margin of 100 wide enough for chance.
    EXPECT_GT(wentBack, kRuns / 5 - 100) << fly.location;
    EXPECT_LT(wentBack, kRuns / 5 + 100) << fly.location;
  }
}

TEST_F(FlyBallStartTest, AWallCrashComesOnlyOnVeryLongFliesAtAnOutfielder) {
  struct Case {
    Fly fly;
    bool possible;
  };
  const Case cases[] = {{{BallDepth::LongPlus, 8, 8, ResultCode::FlyOut}, true},
                        {{BallDepth::LongPlusPlus, 8, 8, ResultCode::Triple}, true},
                        {{BallDepth::LongPlus, 8, 8, ResultCode::HomeRun}, true},
                        {{BallDepth::LongPlusPlus, 8, 8, ResultCode::HomeRun}, false},
                        {{BallDepth::Long, 8, 8, ResultCode::FlyOut}, false},
                        {{BallDepth::LongPlus, 8, 6, ResultCode::FlyOut}, false}};
  for (const Case& k : cases) {
    FielderValue(k.fly.position, 10);
    int crashes = 0;
    ForSeeds(k.fly, kRuns, [&](int) {
      if (Play().WallCatchChance != 1) return;
      ++crashes;
      EXPECT_EQ(Play().WallCrashPlayerSlot, k.fly.position);
      EXPECT_TRUE(AnyLineHas("wall!"));
    });
    // A possible crash has to turn up at least once in the 2000 plays, and an impossible one not
    // at all.
    EXPECT_EQ(crashes > 0, k.possible) << static_cast<int>(k.fly.depth) << " " << game::Text(k.fly.result);
  }
}

TEST_F(FlyBallStartTest, ASideWindOrNoWindPlaysOnlyTricks) {
  const WindDirection winds[] = {WindDirection::None, WindDirection::Dome, WindDirection::LeftToRight,
                                 WindDirection::RightToLeft};
  for (WindDirection wind : winds) {
    // A speed of 50 is above the 5 + 40 that a holding wind must beat at most, so direction and
    // not weakness keeps the holding line away.
    Wind(wind, 50);
    int tricks = 0;
    ForSeeds({BallDepth::Long, 7, 7, ResultCode::FlyOut}, kRuns, [&](int seed) {
      EXPECT_FALSE(AnyLineHas("the wind is holding") || AnyLineHas("the wind is carrying")) << seed;
      EXPECT_EQ(PlayMarks().WindHoldsBallFlag, 0);
      if (AnyLineHas("the wind is")) ++tricks;
    });
    EXPECT_GT(tricks, 0) << game::Text(wind);
  }
}

TEST_F(FlyBallStartTest, AFlyDownALineCurlsOneTimeInTwoWhenFoulAndOneInFourWhenFair) {
  struct Case {
    ResultCode result;
    int percent;
  };
  const Case cases[] = {{ResultCode::Foul, 50}, {ResultCode::FlyOut, 25}};
  for (const Case& k : cases) {
    game::Game().Outcome.BatterHand = 2;
    int curled = 0;
    ForSeeds({BallDepth::Medium, 90, 9, k.result}, kRuns, [&](int seed) {
      EXPECT_FALSE(AnyLineHas("hooking")) << seed;
      if (AnyLineHas("slicing")) ++curled;
    });
    // The margin is in percentage points: a foul passes with 920 to 1080 slices in 2000, a fair
    // fly with 420 to 580.
    EXPECT_NEAR(curled * 100.0 / kRuns, k.percent, 4.0) << game::Text(k.result);
  }
}

TEST_F(FlyBallStartTest, TheNinthInningCallIsMadeOnEveryRoutineFlyWhenTheHomeSideTrailsWithTwoOut) {
  Counts().Inning = 9;
  Counts().Outs = 2;
  Counts().BattingSide = 2;
  Counts().FieldingSide = 1;
  Counts().TeamRuns[1] = 3;
  Counts().TeamRuns[2] = 2;
  ForSeeds({BallDepth::Medium, 8, 8, ResultCode::FlyOut}, 200,
           [&](int seed) { EXPECT_NE(LineOf("this should end it"), 0) << seed; });
}

TEST_F(FlyBallStartTest, AFlyWithNoFielderGoesToAnOutfielderTheResolverThenSees) {
  std::array<int, 10> seen{};
  ForSeeds({BallDepth::Medium, 8, 0, ResultCode::FlyOut}, 300, [&](int seed) {
    const int position = Play().FielderPosition;
    // The asserts guard the index into `seen`. A failure leaves just this call of the lambda, and
    // the next seed still runs.
    ASSERT_GE(position, 7) << seed;
    ASSERT_LE(position, 9) << seed;
    ++seen[static_cast<std::size_t>(position)];
  });
  EXPECT_GT(seen[7], 0);
  EXPECT_GT(seen[8], 0);
  EXPECT_GT(seen[9], 0);
}

TEST_F(FlyBallStartTest, TheCrowdMarksTheBallInPlayLineAndNoLineWhenThereIsNone) {
  // The visitors bat: the home crowd groans at the volume of the depth.
  ForSeeds({BallDepth::Long, 7, 7, ResultCode::FlyOut}, 200, [&](int seed) {
    const int line = Play().BallInPlayLine;
    EXPECT_EQ(Play().PlayCrowdSounds[line], 70) << seed;
    EXPECT_DOUBLE_EQ(Play().PlayCrowdVolumes[line], 0.5) << seed;
  });
  // Without a swing line's mark, only the line after the swing gets the crowd.
  int unmarked = 0;
  // ForSeeds can't be used here, because the mark has to be cleared between StartFly and the
  // description.
  for (int seed = 1; seed <= 200; ++seed) {
    store::SeedRandom(static_cast<std::uint64_t>(seed));
    StartFly({BallDepth::Short, 7, 7, ResultCode::FlyOut});
    Play().BallInPlayLine = 0;
    DescribeFlyBallStart();
    // A mark set again during the description belongs to the case checked above, so that seed is
    // passed over.
    if (Play().BallInPlayLine != 0) continue;
    ++unmarked;
    for (int line = 1; line <= LineCount(); ++line) {
      if (line == 3) continue;
      EXPECT_EQ(Play().PlayCrowdSounds[line], 0) << seed << " " << line;
    }
  }
  // Without this the test would pass even if no seed had reached the inner loop.
  EXPECT_GT(unmarked, 0);
}

}  // namespace
}  // namespace zephra::narration
