#include <gtest/gtest.h>

#include "engine/game/play_lines.h"
#include "engine/state.h"
#include "narration/play_commentary.h"
#include "pre_pitch_test.h"

namespace zephra::narration {
namespace {

using engine::ResultCode;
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
    engine::BaseState bases;
    ResultCode result;
    int outs;
    bool ruled;
  };
  const Case cases[] = {{engine::BaseState::FirstSecond, ResultCode::PopOut, 1, true},
                        {engine::BaseState::Loaded, ResultCode::PopOutError, 0, true},
                        {engine::BaseState::FirstSecond, ResultCode::PopOut, 2, false},
                        {engine::BaseState::First, ResultCode::PopOut, 0, false},
                        {engine::BaseState::FirstSecond, ResultCode::FlyOut, 0, false}};
  for (const Case& k : cases) {
    engine::Game().Play.InfieldFlyOn = false;
    engine::Game().Play.Result = k.result;
    Counts().BaseSituation = k.bases;
    Counts().Outs = k.outs;
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    ColorBatterSwingPhrase();
    EXPECT_EQ(engine::Game().Play.InfieldFlyOn, k.ruled) << static_cast<int>(k.bases) << " " << k.outs;
  }
}

TEST_F(BatterSwingPhraseTest, TheSwingFollowsTheBattersNameWithHeAndMarksTheBallInPlay) {
  engine::Game().Play.Result = ResultCode::HomeRun;
  engine::AddPlayLine({"the pitch to Slugger"});
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Int(10, 2).Int(100, 2).Int(1000, 2).Int(2, 2).Int(2, 2);
    ColorBatterSwingPhrase();
  }
  const engine::CurrentPlay& play = engine::Game().Play;
  EXPECT_EQ(Line(2), "he swings..");
  EXPECT_EQ(play.BallInPlayLine, 3);
  EXPECT_EQ(play.Cues.PlayMarkerCode[3], 2);
  EXPECT_EQ(play.PlayEffectSounds[2], 2);
  EXPECT_TRUE(play.BatterPronounNext);
}

TEST_F(BatterSwingPhraseTest, ADragBuntIsToldOnlyWhenTheBuntIsFielded) {
  Player(1, kBatter).Bats = "L";
  engine::PitchCalls& calls = engine::Game().Play.Calls;
  calls.BuntOn = true;
  calls.Bunt = engine::BuntKind::ForHit;
  engine::Game().Play.HitLocation = 3;
  struct Case {
    ResultCode result;
    int byName;
    const char* line;
  };
  const Case cases[] = {{ResultCode::GoodBunt, 2, "Slugger with the drag bunt"},
                        {ResultCode::GoodBunt, 1, "drag bunt by Slugger"},
                        {ResultCode::Foul, 0, "Slugger to bunt"}};
  for (const Case& k : cases) {
    engine::Game().Play.PlayLineCount = 0;
    engine::Game().Play.BatterPronounNext = false;
    engine::Game().Play.Result = k.result;
    {
      ScriptedDraws draws;
      draws.Int(5, 2).Int(10, 5).Phrase(1).Int(3, 2).Int(10, 5);
      if (k.byName != 0) draws.Int(3, k.byName);
      draws.Int(2, 2).Int(2, 2);
      ColorBatterSwingPhrase();
    }
    EXPECT_EQ(Line(1), k.line);
    EXPECT_EQ(engine::Game().Play.PlayEffectSounds[1], 40);
  }
}

TEST_F(BatterSwingPhraseTest, AStrikePutsNoBallInPlay) {
  engine::Game().Play.Result = ResultCode::Strike;
  ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
  ColorBatterSwingPhrase();
  EXPECT_EQ(engine::Game().Play.BallInPlayLine, 0);
  EXPECT_EQ(engine::Game().Play.PlayEffectSounds[1], 0);
}

}  // namespace
}  // namespace zephra::narration
