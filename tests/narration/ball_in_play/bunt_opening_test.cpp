/*
 * Checks how DescribeBunt tells a bunt, from the opening line to the fielder's part. Each test
 * sets up the play with Bunt, lists the random draws and phrase picks in the order they are
 * expected, and then compares the written lines, the play description and the marks left for later
 * phrases. In a script, Int(10, 2) is a draw of 2 out of 10.
 */
#include <gtest/gtest.h>

#include "ball_phrases_test.h"
#include "narration/play_commentary.h"

namespace zephra::narration {
namespace {

using game::BaseState;
using game::ResultCode;
using test::ScriptedDraws;

class BuntOpeningTest : public test::BallPhrasesTest {
 protected:
  // StartPlay clears the play's values, so it comes first and a test's own changes come after this
  // call. One line is already written, so the bunt's lines begin at 2.
  static void Bunt(ResultCode result, int position) {
    StartPlay({"Slugger squares to bunt"});
    Play().Result = result;
    Play().FielderPosition = position;
    Play().HitLocation = 56;
    Play().PlayBatterName = "Slugger";
    Counts().Strikes = 1;
  }
};

TEST_F(BuntOpeningTest, OnAPickoffCallTheBuntWritesNothingButTheStrikesAreDrawn) {
  Bunt(ResultCode::GoodBunt, 5);
  // Overrides the 1 set by Bunt, so the final 1 can only come from the draw of 2 out of 2.
  Counts().Strikes = 0;
  Play().Calls.Strategy = game::PitchStrategy::Pickoff;
  {
    ScriptedDraws draws;
    draws.Int(2, 2);
    DescribeBunt();
  }
  EXPECT_EQ(Counts().Strikes, 1);
  EXPECT_EQ(LineCount(), 1);
  EXPECT_EQ(Play().HitLocation, 56);
}

TEST_F(BuntOpeningTest, ASacrificeIsBuntedToTheFieldersPositionAndHeChargesIt) {
  Bunt(ResultCode::GoodBunt, 5);
  {
    ScriptedDraws draws;
    draws.Int(10, 1).Phrase(1).Int(10, 2).Int(3, 2).Int(5, 2);
    draws.Int(3, 2).Int(2, 1).Int(7, 2).Phrase(1).Int(5, 2).Phrase(1).Int(2, 2).Int(4, 2).Phrase(1);
    DescribeBunt();
  }
  // The location moves from 56 to 5, the fielder's own position.
  EXPECT_EQ(Play().HitLocation, 5);
  EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), "Slugger bunted to third");
  EXPECT_EQ(game::Game().Records.HitLabelText.View(), "Slugger bunted to third");
  EXPECT_EQ(PlayMarks().PositionWordText.View(), "third");
  EXPECT_EQ(Play().PlayEffectSounds[1], 4);
  EXPECT_EQ(Line(2), "bunted towards third");
  EXPECT_EQ(Line(3), "Corner charges");
  EXPECT_EQ(Last(), "fields it");
  EXPECT_EQ(PlayMarks().FielderChargesFlag, 1);
  EXPECT_EQ(Play().HitPhraseFlag, 0);
}

// The bunt that hit the batter is told up to its own line; nobody fields it.
TEST_F(BuntOpeningTest, ABuntThatHitTheBatterIsToldWithoutAFielder) {
  Bunt(game::ResultCode::BadBunt, 2);
  Play().GroundBall.BuntHitsBatterFlag = true;
  {
    ScriptedDraws draws;
    // The same five opening steps as the sacrifice, but the script ends before any fielder is
    // told.
    draws.Int(10, 3).Phrase(1).Int(10, 2).Int(3, 2).Int(5, 2);
    DescribeBunt();
  }
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Last(), "it's bunted in front of the plate");
  EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), "Slugger bunted to the catcher");
}

TEST_F(BuntOpeningTest, ABadBuntWithRunnersOnIsAnEasyChance) {
  Bunt(ResultCode::BadBunt, 3);
  Counts().BaseSituation = BaseState::First;
  {
    ScriptedDraws draws;
    // Two phrase picks follow the first draw where the sacrifice has one, and the opening takes
    // two lines, 2 and 3.
    draws.Int(10, 6).Phrase(1).Phrase(1).Int(10, 2).Int(3, 2).Int(5, 1);
    draws.Int(3, 2).Int(2, 2).Int(7, 1).Int(5, 1).Phrase(1).Int(10, 3);
    DescribeBunt();
  }
  EXPECT_TRUE(Play().GroundBall.BuntPhraseFromTable);
  EXPECT_EQ(Line(2), "bunted on the ground");
  EXPECT_EQ(Line(3), "towards first");
  EXPECT_EQ(Last(), "easy chance for Bagman");
  // No charge is told here, unlike the sacrifice.
  EXPECT_EQ(PlayMarks().FielderChargesFlag, 0);
  EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), "Slugger bunted to first");
}

}  // namespace
}  // namespace zephra::narration
