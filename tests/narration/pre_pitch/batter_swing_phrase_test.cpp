/*
 * Checks how the batter's swing or bunt is put into words and what the same call leaves behind for
 * the rest of the play. ColorBatterSwingPhrase reads the play's result, the bases, the outs and
 * the bunt call. It writes the swing line and also sets the infield fly flag, the line where the
 * ball is in play, the sound for a line and whether the batter is "he" next time. Because these
 * stay in the current play, the loops reset the ones that could carry over.
 */
#include <gtest/gtest.h>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_commentary.h"
#include "pre_pitch_test.h"

namespace zephra::narration {
namespace {

using game::ResultCode;
using test::ScriptedDraws;

class BatterSwingPhraseTest : public test::PrePitchTest {
 protected:
  void SetUp() override {
    PrePitchTest::SetUp();
    SetPhrase(58, "swings");
    SetPhrase(99, "squares to bunt");
  }
};

TEST_F(BatterSwingPhraseTest, APopUpWithRunnersOnFirstAndSecondFallsUnderTheInfieldFlyRuleWithFewerThanTwoOut) {
  struct Case {
    game::BaseState bases;
    ResultCode result;
    int outs;
    bool ruled;
  };
  // Each false case breaks a single condition: two are out, second base is empty, or the ball is a
  // fly out and not a pop-up. A pop-up that ends in an error still falls under the rule.
  const Case cases[] = {{game::BaseState::FirstSecond, ResultCode::PopOut, 1, true},
                        {game::BaseState::Loaded, ResultCode::PopOutError, 0, true},
                        {game::BaseState::FirstSecond, ResultCode::PopOut, 2, false},
                        {game::BaseState::First, ResultCode::PopOut, 0, false},
                        {game::BaseState::FirstSecond, ResultCode::FlyOut, 0, false}};
  for (const Case& k : cases) {
    // Makes sure a true comes from this call; otherwise the second case could pass on the first
    // one's flag.
    game::Game().Play.InfieldFlyOn = false;
    game::Game().Play.Result = k.result;
    Counts().BaseSituation = k.bases;
    Counts().Outs = k.outs;
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    ColorBatterSwingPhrase();
    EXPECT_EQ(game::Game().Play.InfieldFlyOn, k.ruled) << static_cast<int>(k.bases) << " " << k.outs;
  }
}

TEST_F(BatterSwingPhraseTest, TheSwingFollowsTheBattersNameWithHeAndMarksTheBallInPlay) {
  game::Game().Play.Result = ResultCode::HomeRun;
  game::AddPlayLine({"the pitch to Slugger"});
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Int(10, 2).Int(100, 2).Int(1000, 2).Int(2, 2).Int(2, 2);
    ColorBatterSwingPhrase();
  }
  const game::CurrentPlay& play = game::Game().Play;
  EXPECT_EQ(Line(2), "he swings..");
  // The swing's sound belongs to its own line, 2, while the ball in play and its marker belong to
  // the line after it, 3.
  EXPECT_EQ(play.BallInPlayLine, 3);
  EXPECT_EQ(play.Cues.PlayMarkerCode[3], 2);
  EXPECT_EQ(play.PlayEffectSounds[2], 2);
  EXPECT_TRUE(play.BatterPronounNext);
}

TEST_F(BatterSwingPhraseTest, ADragBuntIsToldOnlyWhenTheBuntIsFielded) {
  Player(1, kBatter).Bats = "L";
  game::PitchCalls& calls = game::Game().Play.Calls;
  calls.BuntOn = true;
  calls.Bunt = game::BuntKind::ForHit;
  game::Game().Play.HitLocation = 3;
  struct Case {
    ResultCode result;
    int byName;
    const char* line;
  };
  const Case cases[] = {{ResultCode::GoodBunt, 2, "Slugger with the drag bunt"},
                        {ResultCode::GoodBunt, 1, "drag bunt by Slugger"},
                        {ResultCode::Foul, 0, "Slugger to bunt"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    // A swing leaves this set, and the next case would then not start with the batter's name.
    game::Game().Play.BatterPronounNext = false;
    game::Game().Play.Result = k.result;
    {
      ScriptedDraws draws;
      draws.Int(5, 2).Int(10, 5).Phrase(1).Int(3, 2).Int(10, 5);
      if (k.byName != 0) draws.Int(3, k.byName);
      draws.Int(2, 2).Int(2, 2);
      ColorBatterSwingPhrase();
    }
    EXPECT_EQ(Line(1), k.line);
    EXPECT_EQ(game::Game().Play.PlayEffectSounds[1], 40);
  }
}

TEST_F(BatterSwingPhraseTest, AStrikePutsNoBallInPlay) {
  game::Game().Play.Result = ResultCode::Strike;
  ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
  ColorBatterSwingPhrase();
  // Lines are numbered from 1, so 0 means that no line has the ball in play.
  EXPECT_EQ(game::Game().Play.BallInPlayLine, 0);
  EXPECT_EQ(game::Game().Play.PlayEffectSounds[1], 0);
}

}  // namespace
}  // namespace zephra::narration
