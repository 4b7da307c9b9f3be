#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/step/play_next_pitch.h"
#include "engine/step/result/result_dispatch.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::engine {
namespace {

// Where the result is forced: with the bases empty, a runner on first or a
// runner on second.
enum class Bases { Empty, First, Second };

struct Forced {
  std::string_view text;
  Bases bases;
};

// Every result a pitch or play may have, each in a base state it plays in.
const std::vector<Forced> kEveryResult = {
    {"BALL", Bases::Empty},
    {"STRIKE", Bases::Empty},
    {"FOUL", Bases::Empty},
    {"FOULE", Bases::Empty},
    {"W", Bases::Empty},
    {"IBB", Bases::Empty},
    {"HBP", Bases::Empty},
    {"K", Bases::Empty},
    {"KE", Bases::Empty},
    {"KE2", Bases::Empty},
    {"S", Bases::Empty},
    {"D", Bases::Empty},
    {"T", Bases::Empty},
    {"HR", Bases::Empty},
    {"GB", Bases::Empty},
    {"GBE", Bases::Empty},
    {"FO", Bases::Empty},
    {"FOE", Bases::Empty},
    {"LO", Bases::Empty},
    {"PO", Bases::Empty},
    {"POE", Bases::Empty},
    {"BANG", Bases::Empty},
    {"GOODBUNT", Bases::First},
    {"BADBUNT", Bases::First},
    {"HITRUNNER", Bases::First},
    {"RUNDOWN-GB", Bases::Second},
    {"IF-CHANCE", Bases::Empty},
    {"OF-CHANCE", Bases::Empty},
    {"WP", Bases::First},
    {"PB", Bases::First},
    {"BK", Bases::First},
    {"BALL-WP", Bases::First},
    {"BALL-PB", Bases::First},
    {"STEAL", Bases::First},
    {"PICKOFF", Bases::First},
    {"PITCHOUT", Bases::First},
    {"CATCHERINT", Bases::Empty},
    {"CATCHERPICKOFF", Bases::First},
    {"CATCHER-DINGED", Bases::Empty},
    {"TIME", Bases::Empty},
    {"HIDDEN", Bases::First},
    {"HIDDEN-FAILED", Bases::First},
    {"RAINDELAY", Bases::Empty},
    {"MISCDELAY", Bases::Empty},
    {"ODD-BASES-EMPTY-HIT", Bases::Empty},
    {"ODD-BASES-EMPTY-OUT", Bases::Empty},
    {"ODD-BASES-EMPTY-EXTRA", Bases::Empty},
    {"WACKY-EMPTY-SORGB", Bases::Empty},
    {"RAINEDOUT", Bases::Empty},
};

// A league game of two demo teams managed by people on the silent screen,
// with the developer's forced-result panel shown.
class ForcedDispatchTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::SetUpDemoGame(drive_, 1, 2, game::ManagerType::Human);
    game::Game().ForcedResult.Visible = true;
    // A seed under which no runner on first breaks on his own (a draw of the
    // step itself) ahead of the result forced with him there.
    store::SeedRandom(41);
  }

  // The batting side's players from the next spots stand on the bases.
  static void PlaceRunners(Bases bases) {
    game::GameCounts& c = game::Game().Counts;
    for (int base = 1; base <= 3; ++base) {
      c.RunnerOnBase[base] = 0;
      c.RunnerResponsiblePitcher[base] = c.RunnerChargedPitcher[base] = 0;
      c.RunnerMisplayBases[base] = 0;
    }
    const int base = bases == Bases::First ? 1 : bases == Bases::Second ? 2 : 0;
    if (base == 0) return;
    const int spot = c.BattingSpot[c.BattingSide] % 9 + 1;
    c.RunnerOnBase[base] = c.BattingOrder(c.BattingSide, spot);
    c.RunnerResponsiblePitcher[base] = c.CurrentPitcher;
    c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.CurrentPitcher);
  }

  static void Force(std::string_view text, Bases bases) {
    game::GameState& g = game::Game();
    g.Counts.Outs = 0;
    g.Counts.Balls = g.Counts.Strikes = 0;
    PlaceRunners(bases);
    g.Counts.BaseSituation = game::BasesFromRunners(g.Counts);
    g.ForcedResult.FakeText = text;
    g.Step.DispatchedResult = game::ResultCode::GameNotStarted;
    PlayNextPitch();
  }
};

// Each result forced before one step reaches the resolver of its code in
// that step, the screen drawn.
TEST_F(ForcedDispatchTest, EveryForcedResultReachesItsResolverInOneStep) {
  game::GameState& g = game::Game();
  for (const Forced& f : kEveryResult) {
    SCOPED_TRACE(std::string(f.text));
    ASSERT_FALSE(g.GameOver);
    const game::ResultCode code = game::ResultCodeFromText(f.text);
    ASSERT_NE(code, game::ResultCode::None);
    Force(f.text, f.bases);
    EXPECT_EQ(g.Step.DispatchedResult, code);
    // A ball that got away is finished by its runners' phase once shown.
    if (code == game::ResultCode::BallWildPitch || code == game::ResultCode::BallPassedBall) {
      EXPECT_NE(g.Play.Result, code);
    }
  }
  EXPECT_TRUE(g.GameOver);  // the rain-out ends it
}

// An empty entry forces nothing: the drawn result is played. A text that
// names no result is the result all the same, and no resolver plays it: the
// step changes no out and no base.
TEST_F(ForcedDispatchTest, AnEmptyEntryForcesNothingAndAnUnknownOnePlaysNothing) {
  game::GameState& g = game::Game();
  Force("", Bases::Empty);
  EXPECT_NE(g.Step.DispatchedResult, game::ResultCode::GameNotStarted);
  EXPECT_NE(g.Step.DispatchedResult, game::ResultCode::None);
  EXPECT_EQ(game::ResultCodeFromText("XYZ"), game::ResultCode::None);
  Force("XYZ", Bases::First);
  EXPECT_EQ(g.Step.DispatchedResult, game::ResultCode::None);
  EXPECT_EQ(g.Play.Result, game::ResultCode::Unhandled);
  EXPECT_EQ(g.Counts.Outs, 0);
  EXPECT_NE(g.Counts.RunnerOnBase[1], 0);
  for (game::ResultCode code : {game::ResultCode::None, game::ResultCode::GameNotStarted, game::ResultCode::Unhandled}) {
    g.Play.Result = code;
    DispatchResult(BuntPlay::GroundBall);
    EXPECT_EQ(g.Step.DispatchedResult, game::ResultCode::None) << Text(code);
  }
}

}  // namespace
}  // namespace zephra::engine
