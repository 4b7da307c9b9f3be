/*
 * Checks how DrawBallOrStrike settles a pitch that is not put in play. A uniform draw against the
 * strike chance picks ball or strike, and further draws up to 100 may turn a strike into a foul.
 * Each test sets the count and ratios in the shared game state, scripts the draws in the order the
 * code asks for them, and reads Play.Result.
 */
#include "engine/outcome/pitch_model/pitch_draw.h"

#include <gtest/gtest.h>

#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class PitchDrawTest : public test::OutcomeTest {
 protected:
  // A strike (the uniform draw under the strike chance) at this count.
  void Strike(int balls, int strikes) {
    game::Game().Counts.Balls = balls;
    game::Game().Counts.Strikes = strikes;
    game::Game().Outcome.Pitch.StrikeChance = 0.6;
  }
  void Ratios(double batter, double batterEra, double pitcher, double pitcherEra) {
    game::PitchApproach& a = game::Game().Outcome.Pitch;
    a.BatterKWRatio = batter;
    a.BatterEraKWRatio = batterEra;
    a.PitcherKWRatio = pitcher;
    a.PitcherEraKWRatio = pitcherEra;
  }
  game::ResultCode Result() const { return game::Game().Play.Result; }
};

TEST_F(PitchDrawTest, EarlyStrikesAreFouledOffAtFixedRates) {
  struct Case {
    int strikes, draw;
    game::ResultCode result;
  };
  // The pairs sit on both sides of each limit: a draw up to 23 is a foul with no strikes, and up
  // to 28 with one strike.
  for (const Case& c : {Case{0, 23, game::ResultCode::Foul}, Case{0, 24, game::ResultCode::Strike}, Case{1, 28, game::ResultCode::Foul},
                        Case{1, 29, game::ResultCode::Strike}}) {
    Strike(0, c.strikes);
    test::ScriptedDraws draws;
    draws.Uniform(0.3f).Int(100, c.draw);
    DrawBallOrStrike();
    EXPECT_EQ(Result(), c.result) << c.strikes << " " << c.draw;
  }
}

// v = 38 + 20 - 3 + 3 - 5 + 5 = 58 at a full count for league-average
// ratios; q = 5 at 0-2 gives 38 - 15 + 3 = 26, times 0.7 = 18.2. An era
// ratio of 0 counts as a player at the league's level.
TEST_F(PitchDrawTest, TwoStrikeFoulsFollowTheStrikeoutWalkRatios) {
  struct Case {
    int balls;
    double batter, batterEra, pitcherEra;
    int draw;
    game::ResultCode result;
  };
  for (const Case& c : {Case{3, 2, 2, 2, 58, game::ResultCode::Foul}, Case{3, 2, 2, 2, 59, game::ResultCode::Strikeout},
                        Case{0, 10, 2, 2, 18, game::ResultCode::Foul}, Case{0, 10, 2, 2, 19, game::ResultCode::Strikeout},
                        Case{3, 2, 0, 0, 58, game::ResultCode::Foul}}) {
    Strike(c.balls, 2);
    Ratios(c.batter, c.batterEra, 2, c.pitcherEra);
    test::ScriptedDraws draws;
    draws.Uniform(0.3f);
    // The two uniform draws belong to the comparison with the era's ratios. With era ratios of 0
    // there is nothing to compare, so the code does not ask for them and the script must leave
    // them out.
    if (c.batterEra != 0) draws.Uniform(0.5f).Uniform(0.5f);
    draws.Int(100, c.draw).Int(3, 1).Int(3, 1);
    DrawBallOrStrike();
    EXPECT_EQ(Result(), c.result) << c.balls << " " << c.batter << " " << c.draw;
  }
}

TEST_F(PitchDrawTest, LongPlateAppearancesFoulOffMore) {
  Strike(1, 2);
  Ratios(2, 2, 2, 2);
  game::Game().Counts.PlateAppearancePitches = 9;
  test::ScriptedDraws draws;
  // The 3 from the first Int(3) opens a second draw up to 100, answered with 75. The scripts above
  // answer 1 there and so have no such draw.
  draws.Uniform(0.3f).Uniform(0.5f).Uniform(0.5f).Int(100, 90).Int(3, 3).Int(100, 75).Int(3, 1);
  DrawBallOrStrike();
  EXPECT_EQ(Result(), game::ResultCode::Foul);
}

TEST_F(PitchDrawTest, ATakenStrikeIsNeverFouledAndBallFourIsAWalk) {
  // The take call stays on for all three pitches. With it on, a strike asks for no foul draw, so
  // each script holds a single uniform number.
  game::Game().Play.Calls.TakePitchOn = 1;
  Strike(1, 2);
  {
    test::ScriptedDraws draws;
    draws.Uniform(0.3f);
    DrawBallOrStrike();
  }
  EXPECT_EQ(Result(), game::ResultCode::Strikeout);
  Strike(3, 1);
  {
    test::ScriptedDraws draws;
    draws.Uniform(0.7f);
    DrawBallOrStrike();
  }
  EXPECT_EQ(Result(), game::ResultCode::Walk);
  Strike(2, 1);
  {
    test::ScriptedDraws draws;
    // A draw equal to the strike chance of 0.6 is already a ball, because a strike needs a number
    // strictly below it.
    draws.Uniform(0.6f);
    DrawBallOrStrike();
  }
  EXPECT_EQ(Result(), game::ResultCode::Ball);
}

}  // namespace
}  // namespace zephra::engine
