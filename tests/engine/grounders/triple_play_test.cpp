/*
 * Runs ResolveGroundBallTriplePlay() with runners on first and second and nobody out, once for
 * each man who can take the throw at second. It checks the three outs, the credits along the way
 * from third to second to first, and the text kept in the lines and the pitch log.
 */
#include <gtest/gtest.h>

#include "engine/outs/out_resolvers.h"
#include "game/parts/lines/animation_marks.h"
#include "grounder_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

using TriplePlayTest = test::GrounderTest;

TEST_F(TriplePlayTest, ThreeOutsAroundTheInfieldThroughTheManCoveringSecond) {
  struct Case {
    int batterHand;
    int pivot;
  };
  // Batter hand 1 brings the shortstop to the bag, hand 2 the second baseman.
  for (const Case c : {Case{1, 6}, Case{2, 4}}) {
    Grounder(game::BaseState::FirstSecond, 0, 6, 6);
    game::Game().Outcome.BatterHand = c.batterHand;
    // Gives the description an entry in the pitch log to go to; entry 1 is compared below.
    game::Game().Play.PitchLogCount = 1;
    // A copy, so it keeps the pivot's totals from before the play.
    const store::PlayerRecord before = Player(2, c.pivot);
    const int pitcherOuts = PitcherLine(2).Outs;
    const int thirdBase = Player(2, 5).Fielding(5, 2).PO;
    const int firstBase = Player(2, 3).Fielding(3, 2).PO;
    {
      // The grounder's opening comes first: "grounded.." down the line.
      test::ScriptedDraws draws;
      draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2).Int(25, 2).Int(200, 2).Int(3, 2).Int(2, 2).Int(500, 2);
      draws.Int(3, 2).Int(10, 1).Int(10, 1).Int(100, 100).Int(100, 100).Int(10, 8).Int(20, 2);
      draws.Int(2, 2).Int(3, 2).Int(30, 2).Int(300, 2).Int(4, 2);
      draws.Phrase(1).Phrase(1).Phrase(1).Phrase(1);
      ResolveGroundBallTriplePlay();
    }
    EXPECT_EQ(Counts().Outs, 3);
    EXPECT_EQ(PitcherLine(2).Outs, pitcherOuts + 3);
    // The totals carry over from one pass to the next, and the hand happens to equal the number of
    // plays run: 3 outs after the first pass, 6 after the second. The third baseman's assists and
    // the batter's at-bats below are counted the same way, so reordering or adding cases would
    // break these checks.
    EXPECT_EQ(PitcherLine(3).Outs, 3 * c.batterHand);
    EXPECT_EQ(Player(2, 5).Fielding(5, 2).PO, thirdBase + 1);
    EXPECT_EQ(Player(2, 5).Fielding(5, 2).A, 1 * c.batterHand);
    EXPECT_EQ(Player(2, c.pivot).Fielding(c.pivot, 2).PO, before.Fielding(c.pivot, 2).PO + 1) << c.pivot;
    EXPECT_EQ(Player(2, c.pivot).Fielding(c.pivot, 2).A, before.Fielding(c.pivot, 2).A + 1) << c.pivot;
    EXPECT_EQ(Player(2, 3).Fielding(3, 2).PO, firstBase + 1);
    EXPECT_EQ(Player(1, kBatter).Batting(2, 2).AB, c.batterHand);
    // Grounder() had placed the ball at short, 6 and 6; the resolver moves it to the third baseman
    // on the line.
    EXPECT_EQ(game::Game().Play.HitLocation, 50);
    EXPECT_EQ(game::Game().Play.FielderPosition, 5);
    EXPECT_TRUE(game::Game().Play.GroundBall.TriplePlayMade);
    EXPECT_TRUE(game::PlayAnimationMarks().GrounderAtThirdBag);
    EXPECT_EQ(Description(), "Slugger grounded down the 3rd base line, triple play");
    EXPECT_EQ(game::TrimmedText(game::Game().Play.PitchLog[1].Description.Raw()), Description());
    EXPECT_EQ(
        Lines(),
        "grounded..\ndown the 3rd base line\nhe steps on third\nhe fires to 2nd\nout\nover to first\ntriple play!\n");
    // Nobody moves: the half inning's switch clears the bases.
    EXPECT_EQ(Counts().RunnerOnBase[1], 4);
    // Runners 4 and 5 are still where Grounder() put them, though both are out.
    EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  }
}

}  // namespace
}  // namespace zephra::engine
