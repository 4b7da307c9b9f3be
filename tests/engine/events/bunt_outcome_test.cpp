#include "engine/events/bunt_outcome.h"

#include <gtest/gtest.h>

#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// A modern batter bunts against the fixture's average catcher, first and
// third basemen (fielding value 6) in at-bat mode.
class BuntOutcomeTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    g.Outcome.BatterEraSeason = kSeason;
    g.Play.Calls.BuntOn = true;
  }
};

// (26 + 5 x (10 - 7.5)) x 0.2 with the infield in.
TEST_F(BuntOutcomeTest, ABuntForAHitAgainstTheInfieldIn) {
  game::GameState& g = game::Game();
  BatterRecord().BuntHit = 110;
  g.Play.Calls.Infield = game::InfieldAlignment::In;
  g.Play.BuntKind = game::BuntKind::ForHit;
  test::ScriptedDraws draws;
  draws.Int(50, 50).Int(3, 3);
  EXPECT_NEAR(BuntSuccessChance(), 7.7, 1e-9);
}

TEST_F(BuntOutcomeTest, TheKindFollowsTheSituationUnlessTheManagerSaysSo) {
  struct Case {
    game::BaseState bases;
    int outs;
    game::BuntKind ordered;
    game::BuntKind kind;
  };
  game::GameState& g = game::Game();
  for (const Case& c : {Case{game::BaseState::Empty, 0, game::BuntKind::None, game::BuntKind::ForHit},
                        Case{game::BaseState::First, 2, game::BuntKind::None, game::BuntKind::ForHit},
                        Case{game::BaseState::First, 1, game::BuntKind::None, game::BuntKind::Sacrifice},
                        Case{game::BaseState::Empty, 0, game::BuntKind::Sacrifice, game::BuntKind::Sacrifice}}) {
    g.Counts.BaseSituation = c.bases;
    g.Counts.Outs = c.outs;
    g.Play.Calls.Bunt = c.ordered;
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    DecideBuntOutcome();
    EXPECT_EQ(g.Play.BuntKind, c.kind);
  }
}

// The best sacrifice bunter with the bases empty: the chance is drawn from
// 51..60, never more.
TEST_F(BuntOutcomeTest, WithTheBasesEmptyNoBuntSucceedsMoreThanSixtyTimesInAHundred) {
  game::GameState& g = game::Game();
  BatterRecord().BuntSac = 110;
  BatterRecord().BuntHit = 110;
  g.Play.Calls.Bunt = game::BuntKind::Sacrifice;
  {
    test::ScriptedDraws draws;
    draws.Int(10, 10).Int(100, 59);
    DecideBuntOutcome();
    EXPECT_EQ(g.Play.Result, game::ResultCode::GoodBunt);
  }
  test::ScriptedDraws draws;
  draws.Int(10, 10).Int(100, 60);
  draws.Int(3, 1).Int(2, 1).Int(10, 10).Int(3, 1).Int(6, 1).Int(3, 1);  // the foul tests all fail
  DecideBuntOutcome();
  EXPECT_EQ(g.Play.Result, game::ResultCode::BadBunt);
}

// A batter who cannot bunt puts a good sacrifice down only one time in ten.
TEST_F(BuntOutcomeTest, ABatterRatedZeroRarelySacrifices) {
  game::GameState& g = game::Game();
  BatterRecord().BuntSac = 100;
  g.Counts.BaseSituation = game::BaseState::First;
  g.Counts.RunnerOnBase[1] = 5;
  g.Play.Calls.Bunt = game::BuntKind::Sacrifice;
  test::ScriptedDraws draws;
  draws.Int(10, 9).Int(100, 1);
  // The foul tests, none of which holds.
  draws.Int(3, 1).Int(10, 10).Int(2, 1).Int(10, 10).Int(10, 10);
  draws.Int(10, 10).Int(3, 1).Int(6, 1).Int(10, 10).Int(3, 1).Int(10, 10);
  DecideBuntOutcome();
  EXPECT_EQ(g.Play.Result, game::ResultCode::BadBunt);
}

// A poor bunt fouled off with two strikes is a strikeout.
TEST_F(BuntOutcomeTest, AFoulBuntWithTwoStrikesIsAStrikeout) {
  game::GameState& g = game::Game();
  g.Counts.Strikes = 2;
  test::ScriptedDraws draws;
  draws.Int(50, 50).Int(3, 1).Int(100, 100);
  draws.Int(3, 3).Int(10, 1);  // rating 2 <= 3: foul
  draws.Int(2, 1).Int(10, 10).Int(3, 1).Int(6, 1).Int(3, 1);
  DecideBuntOutcome();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Strikeout);
}

// In pitch-by-pitch play a poor bunter may take the pitch; at-bat mode
// never draws for it.
TEST_F(BuntOutcomeTest, APitchMayBeTakenInPitchByPitchPlay) {
  game::GameState& g = game::Game();
  g.PitchByPitchMode = 1;
  g.Counts.Balls = 3;
  test::ScriptedDraws draws;
  draws.Int(50, 50).Int(3, 1).Int(100, 1);
  draws.Int(3, 1).Int(2, 1).Int(10, 10).Int(3, 1).Int(6, 1).Int(3, 1);  // no foul
  draws.Int(100, 57).Int(2, 1);  // t = 39 - (2 - 6.5) x 4 = 57
  DecideBuntOutcome();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Walk);
}

}  // namespace
}  // namespace zephra::engine
