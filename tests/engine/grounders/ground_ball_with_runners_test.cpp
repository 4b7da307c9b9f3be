#include <gtest/gtest.h>

#include <string>

#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/throwing_error_aftermath.h"
#include "grounder_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class GroundBallWithRunnersTest : public test::GrounderTest {
 protected:
  // The shortstop's throw to first was a throwing error.
  static void BadThrow(game::BaseState bases, int outs) {
    Grounder(bases, outs, 6, 6);
    game::Game().Scoring.PlayFinished = true;
    game::Game().Play.Throw.ErrorTestPosition = 6;
    Counts().OutsAfterPlay = outs + 1;
  }
};

// The receiver was pulled off the bag on a double-play try: the error
// charged is taken back, and the counts and the cell stay as they were.
TEST_F(GroundBallWithRunnersTest, ADoublePlayTryWithTheReceiverPulledOffTheBagChargesNoError) {
  for (const int outs : {0, 1}) {
    BadThrow(game::BaseState::Empty, outs);
    game::ThrowPlay& t = game::Game().Play.Throw;
    t.DoublePlayTried = true;
    t.SafeOnBadThrowFlag = true;
    const int teamErrors = Counts().TeamErrors[2];
    const int inningErrors = Counts().InningErrors(2, 1);
    const int errors2 = Player(2, 6).Fielding(6, 2).E;
    const int errors3 = Player(2, 6).Fielding(6, 3).E;
    const std::string cell(Cell());
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(2, 2).Int(7, 1).Int(2, 2);
    EXPECT_TRUE(PutBatterOnAfterThrowingError());
    draws.ExpectAllUsed();
    EXPECT_EQ(Counts().TeamErrors[2], teamErrors) << outs;
    EXPECT_EQ(Counts().InningErrors(2, 1), inningErrors) << outs;
    EXPECT_EQ(Player(2, 6).Fielding(6, 2).E, errors2) << outs;
    EXPECT_EQ(Player(2, 6).Fielding(6, 3).E, errors3) << outs;
    EXPECT_EQ(Cell(), cell) << outs;
    EXPECT_TRUE(game::Game().Scoring.ErrorNotationText.Empty()) << outs;
    EXPECT_TRUE(game::Game().Step.ErrorCodeText.Empty()) << outs;
    EXPECT_EQ(Counts().OutsAfterPlay, outs) << outs;
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter) << outs;
  }
}

// A wild throw gives the batter second; the runner held on third scores
// all the same, his run unearned.
TEST_F(GroundBallWithRunnersTest, AWildThrowForTwoBasesScoresTheRunnerHeldOnThird) {
  for (const int outs : {0, 2}) {
    BadThrow(game::BaseState::Third, outs);
    game::Game().Play.Throw.RunnerGoesOnGrounder = std::string_view("N");
    Counts().TeamRuns[1] = 0;
    const int errors = Player(2, 6).Fielding(6, 2).E;
    test::ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 7).Int(10, 1);
    EXPECT_TRUE(PutBatterOnAfterThrowingError());
    draws.ExpectAllUsed();
    EXPECT_EQ(Cell(), "G6/e6,3H,B2 ") << outs;
    EXPECT_EQ(Lines(), "Threeman scores\nand it's into the dugout\nSlugger to second\n") << outs;
    EXPECT_EQ(Counts().TeamRuns[1], 1) << outs;
    EXPECT_EQ(Counts().RunnerOnBase[3], 0) << outs;
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter) << outs;
    EXPECT_EQ(Counts().RunnerOnBase[1], 0) << outs;
    EXPECT_EQ(Player(2, 6).Fielding(6, 2).E, errors + 1) << outs;
  }
}

// With a runner on first or second the batter stops at first on any bad
// throw; the runners ahead of him move up.
TEST_F(GroundBallWithRunnersTest, WithARunnerOnSecondTheBatterStopsAtFirst) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    BadThrow(game::BaseState::Second, 0);
    store::SeedRandom(seed);
    EXPECT_TRUE(PutBatterOnAfterThrowingError());
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[2], 0) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[3], 5) << seed;
    EXPECT_GT(Counts().RunnerMisplayBases[3], 0) << seed;
    EXPECT_EQ(game::Game().Play.Throw.ErrorBaseCount, 1) << seed;
    EXPECT_TRUE(Lines().ends_with("Slugger is safe at first\n")) << Lines();
  }
}

// After an out the runners kept beyond home move up one place, every entry
// with them.
TEST_F(GroundBallWithRunnersTest, AnOutMovesTheRunnersKeptBeyondHomeUpOnePlace) {
  int outs = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Grounder(game::BaseState::Empty, 0, 6, 6);
    Counts().RunnerOnBase[4] = 7;
    Counts().RunnerMisplayBases[4] = 1;
    Counts().RunnerScoredMark[4] = 1;
    Counts().RunnerOnBase[5] = 8;
    store::SeedRandom(seed);
    ResolveGroundBallWithRunners();
    if (Counts().Outs != 1) continue;
    ++outs;
    EXPECT_EQ(Counts().RunnerOnBase[4], 0) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[5], 7) << seed;
    EXPECT_EQ(Counts().RunnerMisplayBases[5], 1) << seed;
    EXPECT_EQ(Counts().RunnerScoredMark[5], 1) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[6], 8) << seed;
  }
  EXPECT_GT(outs, 15);
}

}  // namespace
}  // namespace zephra::engine
