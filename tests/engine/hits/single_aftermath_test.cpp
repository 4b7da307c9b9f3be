/*
 * Checks what is told and credited once a single has dropped in: the throw back in, the missed
 * cutoff, the batter's trip around first and the collision on a pop single. The fixture starts
 * from a single to the left fielder, and each test scripts the draws in the order they are taken,
 * so a draw added or moved in that code upsets these tests. The results are read from the shared
 * play lines, their markers and the fielders' lines.
 */
#include <gtest/gtest.h>

#include "engine/hits/single_aftermath.h"
#include "engine/hits/single_descriptions.h"
#include "game/parts/play/batted_ball.h"
#include "game/parts/lines/play_lines.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class SingleAftermathTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Single;
    game::Game().Play.FielderPosition = 7;
    game::Game().Play.HitLocation = 7;
    Player(2, 7).LastName = "Leftie";
  }
};

TEST_F(SingleAftermathTest, TheThrowBackInIsToldOnceWithItsRelayMan) {
  PutRunners(game::BaseState::First);
  {
    test::ScriptedDraws draws;
    draws.Int(10, 3).Int(10, 1);
    DescribeThrowBackIn();
  }
  EXPECT_EQ(game::PlayLineText(1), "Leftie fires it back in");
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerFlags[1], 1);
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[1], 406);
  EXPECT_EQ(game::Game().Play.Single.RelayThrowPosition, 6);
  // The second call is given no draws and must add no line, so the count stays at 1.
  test::ScriptedDraws none;
  DescribeThrowBackIn();
  EXPECT_EQ(game::Game().Play.PlayLineCount, 1);
}

TEST_F(SingleAftermathTest, AfterAMissedCutoffTheRunnersOrTheBatterHold) {
  struct Case {
    game::BaseState bases;
    std::string_view last;
  };
  const Case cases[] = {{game::BaseState::Second, "but the runners hold"}, {game::BaseState::Empty, "but Slugger holds"}};
  for (const Case& c : cases) {
    // Back to zero so that the lines of each case are numbered from 1.
    game::Game().Play.PlayLineCount = 0;
    PutRunners(c.bases);
    test::ScriptedDraws draws;
    draws.Int(10, 7).Int(10, 1);
    DescribeMissedCutoff();
    EXPECT_EQ(game::PlayLineText(1), "Leftie tosses it back in");
    EXPECT_EQ(game::PlayLineText(2), "and he air mailed the cut off!");
    EXPECT_EQ(game::PlayLineText(3), c.last);
    EXPECT_TRUE(game::Game().Play.Single.AftermathToldFlag);
  }
}

TEST_F(SingleAftermathTest, WithARunnerOnSecondAndNoHighHopTheAftermathAddsNothing) {
  PutRunners(game::BaseState::Second);
  game::Game().Play.BattedBallType = game::BattedBall::Liner;
  // With no draws scripted, the call is expected to leave without telling a line.
  test::ScriptedDraws none;
  DescribeSingleAftermath();
  EXPECT_EQ(game::Game().Play.PlayLineCount, 0);
}

TEST_F(SingleAftermathTest, ABatterInTroubleAfterTrippingAroundFirstMayBeThrownOut) {
  ClearRunners();
  PutRunner(1, kBatter);
  game::Game().Play.BattedBallType = game::BattedBall::OffWall;
  {
    test::ScriptedDraws draws;
    draws.Int(5, 4).Int(5, 1).Int(10, 3);  // a step quicker than the draw; one in five; out
    DescribeSingleAftermath();
  }
  EXPECT_EQ(game::PlayLineText(1), "Slugger tripped around first!");
  EXPECT_EQ(game::PlayLineText(2), "he's in trouble");
  EXPECT_EQ(game::PlayLineText(3), "Leftie throws to first!");
  // The two blanks before "out!" belong to the told text; the comparison is exact.
  EXPECT_EQ(game::PlayLineText(4), "and Slugger is  out!");
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  // Left fielder to first baseman: the assist goes to 7 and the putout to 3, who is also the relay
  // man.
  EXPECT_EQ(Player(2, 3).Fielding(3, 3).PO, 1);
  EXPECT_EQ(Player(2, 7).Fielding(7, 3).A, 1);
  EXPECT_EQ(game::Game().Play.RelayPosition, 3);
}

TEST_F(SingleAftermathTest, APopSingleThatEndsInACollisionSoundsItOnItsLastCallLine) {
  game::Game().Play.FielderPosition = 4;
  game::Game().Play.HitLocation = 43;
  test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
  draws.Phrase(1).Int(7, 2).Int(2, 2);
  // Five more phrases are chosen before the draw of 25 that brings the collision, so they have to
  // be answered first.
  for (int line = 0; line < 5; ++line) draws.Phrase(1);
  draws.Int(25, 1);
  DescribePopSingle();
  EXPECT_TRUE(game::Game().Play.CollisionFlag);
  const int collided = game::Game().Play.PlayLineCount - 1;
  EXPECT_EQ(game::Game().Play.PlayEffectSounds[collided], 37);
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[collided], 13);
  EXPECT_EQ(Text(game::BattedBall::GrounderThrowRare), "GROUNDER-THROW-RARE");
}

}  // namespace
}  // namespace zephra::engine
