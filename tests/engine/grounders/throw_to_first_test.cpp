/*
 * Plays ground balls through to the throw, at first or at third, and checks the outs, runners,
 * credits, cell and told lines. Grounder() prepares the situation, then the resolver for the
 * occupied bases is called: bases empty, runner on third, on second, or on both. Scripted draws
 * pin single outcomes such as a dropped throw, while seed loops check rules that hold whatever is
 * drawn. Scripts depend on draw order, so a changed draw in a resolver breaks them even when the
 * play ends the same.
 */
#include <gtest/gtest.h>

#include "engine/grounders/grounder_resolvers.h"
#include "grounder_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

using ThrowToFirstTest = test::GrounderTest;

// An unassisted out has no throw, so the script holds neither of the draws from 10000 that decide
// a throwing error or a drop. The cell marks it "3u".
TEST_F(ThrowToFirstTest, TheFirstBasemanTakesItHimselfWithNoThrowToTest) {
  Grounder(game::BaseState::Empty, 0, 3, 3);
  const int putouts = Player(2, 3).Fielding(3, 2).PO;
  test::ScriptedDraws draws;  // no error test draws anything
  draws.Int(7, 2).Phrase(1).Int(5, 2).Int(10, 2).Int(100, 2).Int(3, 2);
  ResolveGroundOutToFirst();
  draws.ExpectAllUsed();
  EXPECT_EQ(Cell(), "G3u ");
  EXPECT_EQ(Lines(), "he'll take it to 1st himself\n");
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 2).PO, putouts + 1);
  EXPECT_EQ(game::Game().Play.UnassistedFlag, 1);
}

// Short to first: no throwing error (10000), the receiver's test draws 1.
TEST_F(ThrowToFirstTest, ADroppedThrowLeavesTheBatterOnFirstWithAnUnearnedRun) {
  Grounder(game::BaseState::Empty, 0, 6, 6);
  test::ScriptedDraws draws;
  draws.Int(3, 2).Int(10, 9).Int(10, 2).Int(4, 2).Int(5, 2).Int(10000, 10000).Int(50, 2).Int(10000, 1);
  draws.Phrase(1).Int(20, 2).Phrase(1);
  ResolveGroundOutToFirst();
  draws.ExpectAllUsed();
  // The two counts part here: nobody is out, but OutsAfterPlay still counts the out the drop cost,
  // going from 0 to 1.
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  // The batter's run would be charged to the pitcher, yet no pitcher is responsible for it, which
  // is how it is marked unearned.
  EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], 0);
  EXPECT_EQ(Counts().RunnerChargedPitcher[1], kPitcher);
  EXPECT_EQ(Player(2, 3).Fielding(3, 2).E, 1);
  EXPECT_EQ(Cell(), "G6,B1/e3 ");
  EXPECT_EQ(Description(), "Slugger grounded to short, safe on dropped throw by first baseman");
  EXPECT_EQ(Lines(), "throws to first\nFirstbase dropped it!\nand Slugger is safe at first\n");
}

// The ball is hit at location 3, which draws the first baseman away, and the pitcher takes the
// throw: "61" in the cell, his putout and the shortstop's assist. The runner on third holds, since
// there were fewer than two out.
TEST_F(ThrowToFirstTest, TheCoveringPitcherIsNamedOnAThrowFromShort) {
  Grounder(game::BaseState::Third, 0, 6, 3);
  test::ScriptedDraws draws;
  draws.Int(10, 2).Int(7, 1).Phrase(1).Phrase(1).Int(10000, 10000).Int(10, 5);
  ResolveGrounderRunnerOnThird();
  draws.ExpectAllUsed();
  EXPECT_EQ(Lines(), "he throws to Hurler covering\nout\nThreeman holds at third\n");
  EXPECT_EQ(Cell(), "G61 ");
  EXPECT_EQ(Description(), "Slugger grounded to short");
  EXPECT_EQ(Player(2, 1).Fielding(1, 2).PO, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 2).A, 1);
}

TEST_F(ThrowToFirstTest, WithTwoOutTheRunnerOnThirdRunsOnTheDroppedThrow) {
  Grounder(game::BaseState::Third, 2, 6, 6);
  // From the second draw on, the script is that of the dropped throw above, ending in the
  // receiver's 1 out of 10000. The mode is lenient and full use is not checked, so the draws that
  // go with the run home are not pinned.
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(10, 2).Int(10, 9).Int(10, 2).Int(4, 2).Int(5, 2).Int(10000, 10000).Int(50, 2).Int(10000, 1);
  draws.Phrase(1).Int(20, 2).Phrase(1);
  ResolveGrounderRunnerOnThird();
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Cell(), "G6,B1/e3,3H ");
  EXPECT_TRUE(Lines().ends_with("Threeman scores!\n")) << Lines();
}

TEST_F(ThrowToFirstTest, TheThirdOutAtFirstScoresNobodyAndHoldsNobody) {
  for (const game::BaseState bases : {game::BaseState::Third, game::BaseState::SecondThird}) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      Grounder(bases, 2, 6, 6);
      store::SeedRandom(seed);
      if (bases == game::BaseState::Third) {
        ResolveGrounderRunnerOnThird();
      } else {
        ResolveGrounderRunnersOnSecondAndThird();
      }
      // Seeds where the batter was not put out, as after an error, still show two outs and are
      // passed over; a run may properly score on those.
      if (Counts().Outs != 3) continue;
      EXPECT_EQ(Counts().TeamRuns[1], 0) << seed;
      EXPECT_EQ(Lines().find("holds"), std::string::npos) << Lines();
      EXPECT_EQ(Lines().find("scores"), std::string::npos) << Lines();
    }
  }
}

// The pitcher fields a bad bunt and throws to the shortstop covering third;
// the receiver's test draws a drop that the play does not allow.
TEST_F(ThrowToFirstTest, ADropTakenBackOnABuntToThirdTakesBackItsEarnedRunOut) {
  Grounder(game::BaseState::Second, 0, 1, 1, game::BallDepth::Short);
  // Set after Grounder(), which resets the play and stores an ordinary ground ball as its result.
  game::Game().Play.Result = game::ResultCode::BadBunt;
  game::Game().Play.Calls.BuntOn = true;
  test::ScriptedDraws draws;
  draws.Int(10, 1).Int(5, 5).Int(2, 1).Int(3, 1).Int(2, 2).Int(10000, 1).Int(2, 2).Int(4, 2);
  ResolveGrounderRunnerOnSecond();
  draws.ExpectAllUsed();
  // The draw of 1 from 10000 meant a drop, yet the flag must end up false and the out at third
  // must stand.
  EXPECT_FALSE(game::Game().Play.Throw.DroppedThrowFlag);
  EXPECT_EQ(Counts().Outs, 1);
  // Both counts read 1: the out really made, with nothing left over from the drop.
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  // The lead runner was put out at third, so the bunt earns no sacrifice.
  EXPECT_FALSE(game::Game().Scoring.SacrificePending);
  EXPECT_EQ(Lines(), "Hurler throws to third\nout!\n");
  EXPECT_EQ(Description(), "Slugger bunted to the pitcher, Twoman out at third");
  EXPECT_EQ(Cell(), "G16,B1 ");
}

TEST_F(ThrowToFirstTest, AThrowToThirdThatFindsTheRunnerSafeRecordsNoOut) {
  Grounder(game::BaseState::Second, 0, 4, 64, game::BallDepth::Long);
  test::ScriptedDraws draws;
  draws.Int(2, 1).Int(3, 1).Int(2, 1).Int(10, 8).Int(2, 2).Int(3, 2).Int(3, 1).Int(3, 1).Int(2, 2);
  draws.Int(10000, 10000).Int(2, 2).Int(4, 2);
  ResolveGrounderRunnerOnSecond();
  draws.ExpectAllUsed();
  // A value of 2 goes with a try that finds the runner safe; 0, in the tests below, means no throw
  // to third was tried. The cell tells the same play: 4 to 5, the runner from second to third, the
  // batter to first.
  EXPECT_EQ(game::Game().Play.GroundBall.ThirdBaseTry, 2);
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Cell(), "G45,23,B1 ");
  EXPECT_EQ(Lines(), "Keystone throws to third!\nsafe!\n");
  EXPECT_EQ(Description(), "Slugger grounded to second, Slugger safe at 1st");
}

// The runner who was on second has already run to third when his speed is
// read: a speed of 10 beats every 1..9 draw, so the fielder looks no further.
TEST_F(ThrowToFirstTest, TheTryAtThirdReadsTheSpeedOfTheRunnerWhoStartedOnSecond) {
  Grounder(game::BaseState::Second, 0, 4, 64, game::BallDepth::Long);
  // Player 5 is the runner Grounder() puts on second, by its base + 3 numbering. Reading second
  // base after he has left it would miss this speed.
  Player(1, 5).BaseRun = 10;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Int(2, 1).Int(3, 2).Int(9, 9);
  ResolveGrounderRunnerOnSecond();
  // An ASSERT, not an EXPECT, so the test stops here instead of indexing past the end of a short
  // log.
  ASSERT_GE(draws.Log().size(), 4U);
  EXPECT_EQ(draws.Log()[3], "RandomInt(10)");  // the throw to first is told next
  EXPECT_EQ(game::Game().Play.GroundBall.ThirdBaseTry, 0);
}

TEST_F(ThrowToFirstTest, WithTwoOutTheRunnerOnSecondNeitherHoldsNorDrawsAThrow) {
  for (const int fielder : {1, 4, 5, 6}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      // Only the second baseman gets location 64; for the others the location is the same number
      // as the position.
      Grounder(game::BaseState::Second, 2, fielder, fielder == 4 ? 64 : fielder, game::BallDepth::Long);
      store::SeedRandom(seed);
      ResolveGrounderRunnerOnSecond();
      EXPECT_FALSE(game::Game().Play.GroundBall.RunnerHoldsAtSecond);
      EXPECT_EQ(game::Game().Play.GroundBall.ThirdBaseTry, 0);
      // Position 5 is the third baseman, so the ball must never be relayed to him.
      EXPECT_NE(game::Game().Play.RelayPosition, 5);
    }
  }
}

}  // namespace
}  // namespace zephra::engine
