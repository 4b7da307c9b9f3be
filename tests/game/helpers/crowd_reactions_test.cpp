/*
 * Runs the crowd reaction rules on one play line and compares the sound number and the volume they
 * leave there. The fixture fixes PlayLineCount at kLine, so both setters write to that entry of
 * PlayCrowdSounds and PlayCrowdVolumes. A test fills the counts and the play result, scripts a
 * draw where the rule takes one, calls the setter and reads the entry back. An out respects a
 * sound already on the line, so the entry has to be cleared between plays.
 */
#include "game/helpers/crowd_reactions.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/state.h"
#include "support/draws/scripted_display_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::game {
namespace {

constexpr int kLine = 3;

class CrowdReactionsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Game().Play.PlayLineCount = kLine;
  }
};

TEST_F(CrowdReactionsTest, AnOutSetsTheCrowdByItsRulesInOrder) {
  struct Case {
    const char* what;
    int fielding;
    int outs;
    BaseState bases;
    ResultCode result;
    BallDepth depth;
    int homeRuns;
    int inning;
    std::optional<float> r;  // the draw of the rule that wobbles
    int sound;
    double volume;
  };
  const Case cases[] = {
      {"visitors field, 0 out", 1, 0, BaseState::Empty, ResultCode::GroundBall, BallDepth::None, 0, 3, {}, 70, 0},
      {"visitors field, deep fly", 1, 2, BaseState::Empty, ResultCode::FlyOut, BallDepth::Long, 0, 3, {}, 70, 0.4},
      {"home field, 1 out", 2, 1, BaseState::Empty, ResultCode::GroundBall, BallDepth::None, 0, 3, {}, 60, 0.25},
      {"home field, 3 out, 2 on", 2, 3, BaseState::FirstThird, ResultCode::GroundBall, BallDepth::None, 0, 3, {}, 60,
       0.8},
      {"home field, 3 out, 1 on", 2, 3, BaseState::Second, ResultCode::GroundBall, BallDepth::None, 0, 3, {}, 60,
       0.75},
      {"FO L", 2, 1, BaseState::Empty, ResultCode::FlyOut, BallDepth::Long, 0, 3, {}, 60, 0.6},
      {"FO L+", 2, 1, BaseState::Empty, ResultCode::FlyOut, BallDepth::LongPlus, 0, 3, {}, 60, 1},
      {"FO L++", 2, 1, BaseState::Empty, ResultCode::FlyOut, BallDepth::LongPlusPlus, 0, 3, {}, 60, 1},
      {"K, 3 out, 2 on", 2, 3, BaseState::FirstSecond, ResultCode::Strikeout, BallDepth::None, 0, 3, 0.5F, 61, 0.55},
      {"home win's last out", 2, 3, BaseState::Empty, ResultCode::GroundBall, BallDepth::None, 5, 9, {}, 61, 1},
      {"home leads in the 8th", 2, 3, BaseState::Empty, ResultCode::GroundBall, BallDepth::None, 5, 8, {}, 60, 0.75},
  };
  for (const Case& c : cases) {
    GameState& g = Game();
    // An out does not replace a sound already on the line, so without this reset the first case's
    // 70 would stay for all later cases.
    g.Play.PlayCrowdSounds[kLine] = 0;
    g.Play.PlayCrowdVolumes[kLine] = 0;
    g.Counts.FieldingSide = c.fielding;
    // Sides are numbered 1 and 2, so 3 minus the fielding side is the side at bat.
    g.Counts.BattingSide = 3 - c.fielding;
    g.Counts.Outs = c.outs;
    g.Counts.BaseSituation = c.bases;
    g.Counts.Inning = c.inning;
    // Five home runs with three out give sound 61 at volume 1 in the 9th, but the same lead in the
    // 8th gives only the plain 60 at 0.75.
    g.Counts.TeamRuns[2] = c.homeRuns;
    g.Play.Result = c.result;
    g.Play.HitDepthDetail = c.depth;
    test::ScriptedDisplayDraws draws;
    // Only the strikeout case scripts a draw: 0.5 leads to a volume of 0.55.
    if (c.r) draws.Uniform(*c.r);
    SetCrowdReaction();
    EXPECT_EQ(g.Play.PlayCrowdSounds[kLine], c.sound) << c.what;
    EXPECT_NEAR(g.Play.PlayCrowdVolumes[kLine], c.volume, 1e-6) << c.what;
  }
}

TEST_F(CrowdReactionsTest, AHighlightCatchOrTheHitAndRunChangeTheCrowd) {
  GameState& g = Game();
  g.Counts.FieldingSide = 2;
  g.Counts.Outs = 1;
  g.Play.Result = ResultCode::LineOut;
  g.Play.CatchPhraseFlag = 1;
  SetCrowdReaction();
  EXPECT_EQ(g.Play.PlayCrowdSounds[kLine], 61);
  EXPECT_DOUBLE_EQ(g.Play.PlayCrowdVolumes[kLine], 0.7);

  // Only the sound is cleared. The volume still holds 0.7 from the catch, so reading 0.12 below
  // proves that the second call wrote it.
  g.Play.PlayCrowdSounds[kLine] = 0;
  g.Counts.FieldingSide = 1;
  g.Counts.Outs = 2;
  g.Play.Result = ResultCode::FlyOut;
  g.Play.HitDepthDetail = BallDepth::Long;
  // The same long fly with two out gives 0.4 in the table test; here the expected volume drops to
  // 0.12.
  g.Play.Calls.HitAndRunOn = true;
  SetCrowdReaction();
  EXPECT_EQ(g.Play.PlayCrowdSounds[kLine], 70);
  EXPECT_NEAR(g.Play.PlayCrowdVolumes[kLine], 0.12, 1e-9);
}

TEST_F(CrowdReactionsTest, AnOutKeepsASoundAlreadySetWhileAHitOverwritesIt) {
  GameState& g = Game();
  // 199 is none of the sounds expected in these tests, so finding it afterwards means the setter
  // left the entry alone.
  g.Play.PlayCrowdSounds[kLine] = 199;
  g.Counts.FieldingSide = 2;
  SetCrowdReaction();
  EXPECT_EQ(g.Play.PlayCrowdSounds[kLine], 199);
  g.Play.PlayCrowdSounds[kLine] = 0;
  // A good bunt sets no sound of its own, so the cleared entry stays 0.
  g.Play.Result = ResultCode::GoodBunt;
  SetCrowdReaction();
  EXPECT_EQ(g.Play.PlayCrowdSounds[kLine], 0);

  struct Case {
    int fielding;
    float r;
    int sound;
    double volume;
  };
  // The 199 is put back before each call, and the by-team setter must replace it. The same draw of
  // 0.5 gives 0.225 with side 2 in the field and 0.7 with side 1.
  for (const Case& c : {Case{2, 0.5F, 70, 0.225}, Case{1, 0.5F, 60, 0.7}}) {
    g.Play.PlayCrowdSounds[kLine] = 199;
    g.Counts.FieldingSide = c.fielding;
    test::ScriptedDisplayDraws draws;
    draws.Uniform(c.r);
    SetCrowdReactionByTeam();
    EXPECT_EQ(g.Play.PlayCrowdSounds[kLine], c.sound) << c.fielding;
    EXPECT_NEAR(g.Play.PlayCrowdVolumes[kLine], c.volume, 1e-6) << c.fielding;
  }
}

}  // namespace
}  // namespace zephra::game
