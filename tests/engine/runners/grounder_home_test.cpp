/*
 * Follows a ground ball with a runner on third through three steps: whether he goes, whether the
 * fielder throws home, and what happens at the plate and on a return throw to first.
 * ContinueGroundBall works out his chance, records the choices and consults the managers;
 * ComputerThrowsHomeOnGrounder and ResolveGroundBallThrowHome are also called directly with a
 * chance set by hand. Both sides share the global game state, so each case first restores the
 * bases and the cell, and some cases the whole fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runners/grounder_steps.h"
#include "engine/runners/runner_advance.h"
#include "game/parts/lines/play_lines.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// A ground ball to the shortstop with a runner on third and nobody out:
// runners slot 4 on first, 5 on second, 6 on third.
class GrounderHomeTest : public test::BallInPlayTest {
 protected:
  // The catcher's name is stored both on his record and in the play's own text. Bases comes last
  // and leaves a runner on third only; tests that need more call it again.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::GroundBall;
    game::Game().Play.ChanceResult = game::ResultCode::GroundBall;
    game::Game().Play.FielderPosition = 6;
    game::Game().Play.HitLocation = 6;
    game::Game().Play.HitDepth = game::BallDepth::Medium;
    Player(2, 2).LastName = "Backstop";
    Player(2, 6).LastName = "Shorty";
    game::Game().Play.CatcherNameText = "Backstop";
    store::Managers(kVisitors).Tendencies[1] = 3;
    store::Managers(kHome).Tendencies[11] = 3;
    Bases(game::BaseState::Third);
  }

  void Bases(game::BaseState bases) {
    PutRunners(bases);
    for (int base = 1; base <= 3; ++base) {
      // The pitchers charged with the runners are copied as they stood before the play. The copy
      // has to follow PutRunners, or it would hold the pitchers of the previous position.
      game::Game().Play.GroundBall.PrePlayResponsiblePitcher[base] = Counts().RunnerResponsiblePitcher[base];
    }
    *game::CurrentBatterCell() = std::string_view("G6 ");
  }
};

TEST_F(GrounderHomeTest, OnASqueezeTheRunnerGoesUnaskedWithANearSureChance) {
  game::Game().Play.Calls.SqueezeOn = true;
  game::Game().Play.Calls.BuntOn = true;
  game::Game().Play.FielderPosition = 1;
  // The batting side is managed by a person, so the empty question list below shows that the
  // squeeze itself sends the runner.
  game::Game().Records.BattingManagerType = game::ManagerType::Human;
  game::Game().Records.FieldingManagerType = game::ManagerType::Computer;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Bases(game::BaseState::Third);
    // Without the reset, lines from an earlier seed would still count in the search for the
    // runner's name.
    game::Game().Play.PlayLineCount = 0;
    test::RecordingCoach coach(true);
    store::SeedRandom(seed);
    ContinueGroundBall();
    const int chance = game::Game().Play.Advance.SafeChance[3];
    EXPECT_GE(chance, 95) << seed;
    EXPECT_LE(chance, 99) << seed;
    EXPECT_TRUE(coach.questions.empty()) << seed;
    EXPECT_EQ(game::Game().Play.Throw.RunnerGoesOnGrounder.View(), "Y");
    EXPECT_FALSE(AnyLine("Threeman ")) << "no line sends the runner on a squeeze";
  }
}

TEST_F(GrounderHomeTest, WithTheBasesLoadedANormalInfieldThrowsHomeOnlyOnALowChanceAndNeverWithTwoOut) {
  Bases(game::BaseState::Loaded);
  struct Case {
    int chance;
    int draw;  // every RandomInt(15)
    int outs;
    bool throws;
  };
  // The rows straddle a limit of 45 plus the draw: 50 is under 51 and throws, 50 is not under 50
  // and does not, 59 is under 60 and throws. With two out even 46 against 60 brings no throw, as
  // the out at first ends the inning.
  const Case cases[] = {{50, 6, 0, true}, {50, 5, 0, false}, {59, 15, 1, true}, {20, 1, 2, false}, {46, 15, 2, false}};
  for (const Case& k : cases) {
    Counts().Outs = k.outs;
    game::Game().Play.Advance.SafeChance[3] = k.chance;
    test::PinnedDraws draws({{15, k.draw}, {10, 10}});
    EXPECT_EQ(ComputerThrowsHomeOnGrounder(), k.throws) << k.chance << " " << k.draw << " " << k.outs;
  }
}

TEST_F(GrounderHomeTest, LateAndCloseTheThrowHomeIsMadeEvenAfterAPersonSaysNo) {
  struct Case {
    int inning;
    bool throws;
  };
  for (const Case k : {Case{8, true}, Case{5, false}}) {
    SetUp();
    Bases(game::BaseState::Loaded);
    Counts().Inning = k.inning;
    game::Game().Records.FieldingManagerType = game::ManagerType::Human;
    test::RecordingCoach coach(false);
    store::SeedRandom(4);
    ContinueGroundBall();
    ASSERT_EQ(coach.questions.size(), 1u);
    EXPECT_EQ(coach.questions[0], "Throw home?");
    // The answer is no both times. In the eighth inning the throw is made regardless, while in the
    // fifth the refusal stands.
    EXPECT_EQ(game::Game().Play.GroundBall.ThrowHomeChoice, k.throws) << k.inning;
    EXPECT_EQ(game::Game().Play.GroundBall.NoThrowHomeChosen, true) << "the person's answer is kept";
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
  }
}

TEST_F(GrounderHomeTest, AnOutAtThePlateWithTheInfieldInTurnsTheReturnDoublePlayByItsChance) {
  struct Case {
    int draw;  // the RandomInt(100) of the return throw; the chance is 82.5
    bool doublePlay;
  };
  // The two draws lie on either side of 82.5, so 82 completes the double play and 83 does not.
  for (const Case k : {Case{82, true}, Case{83, false}}) {
    SetUp();
    Bases(game::BaseState::Loaded);
    game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
    Player(1, kBatter).BaseRun = 5;
    // With a chance of 0 the runner is out at the plate under both pinned draws, leaving only the
    // return throw to differ.
    game::Game().Play.Advance.SafeChance[3] = 0;
    test::PinnedDraws draws({{100, k.draw}, {45, 1}});
    store::SeedRandom(9);
    ResolveGroundBallThrowHome();
    EXPECT_EQ(game::Game().Play.RunnerSafe.View(), "N");
    EXPECT_EQ(Counts().TeamRuns[1], 0);
    EXPECT_EQ(Player(2, 2).Fielding(2, 3).PO, 1);
    if (k.doublePlay) {
      EXPECT_EQ(Cell(), "G623/dp ");
      EXPECT_EQ(Counts().Outs, 2);
      EXPECT_EQ(Counts().TeamDoublePlays[2], 1);
      EXPECT_EQ(Player(2, 3).Fielding(3, 3).PO, 1);
      // The shortstop began both outs, so he is credited with an assist on each.
      EXPECT_EQ(Player(2, 6).Fielding(6, 3).A, 2);
      EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().ends_with("home to first double play"));
      // The runner from second moves up to third, and first is empty because the batter was the
      // second out.
      EXPECT_EQ(Counts().RunnerOnBase[3], 5);
      EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    } else {
      EXPECT_EQ(Cell(), "G62");
      EXPECT_EQ(Counts().Outs, 1);
      // Only the lead runner is out; the batter and the two runners behind him each gain one base.
      EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
      EXPECT_EQ(Counts().RunnerOnBase[2], 4);
      EXPECT_EQ(Counts().RunnerOnBase[3], 5);
    }
  }
}

TEST_F(GrounderHomeTest, ARunnerSafeAtThePlateAllowsNoReturnThrowAndTheBatterIsSafeAtFirst) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SetUp();
    Bases(game::BaseState::Loaded);
    game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
    // The infield is in and the bases are full, as in the double play case, so only the certain
    // score at the plate can rule out the return throw.
    game::Game().Play.Advance.SafeChance[3] = 100;
    store::SeedRandom(seed);
    ResolveGroundBallThrowHome();
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(Counts().Outs, 0);
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    EXPECT_EQ(Cell(), "G6,3H");
    const std::string last(game::PlayLineText(game::Game().Play.PlayLineCount));
    // Only the name and the base are looked for, which leaves the wording between them free to
    // vary with the seed.
    EXPECT_NE(last.find("Slugger"), std::string::npos) << last;
    EXPECT_NE(last.find("at first"), std::string::npos) << last;
  }
}

TEST_F(GrounderHomeTest, WhenNoRuleSendsTheRunnerHeHoldsAndDoesNotScore) {
  // One run behind, a chance of 65: neither a send rule nor a hold rule
  // fires with every draw at its top.
  Counts().TeamRuns = {0, 1};
  Player(1, 6).BaseRun = 0;
  game::Game().Records.BattingManagerType = game::ManagerType::Computer;
  test::PinnedDraws draws({{10, 10}, {100, 100}, {5, 3}});
  store::SeedRandom(6);
  ContinueGroundBall();
  // The exact value matters: if the chance moved away from 65, a send or hold rule could fire and
  // the test would no longer show the case in between.
  EXPECT_EQ(game::Game().Play.Advance.SafeChance[3], 65);
  EXPECT_EQ(game::Game().Play.Throw.RunnerGoesOnGrounder.View(), "N");
  // A runner who holds gives the defence nothing to throw for, so no throw home may be recorded.
  EXPECT_FALSE(game::Game().Play.GroundBall.ThrowHomeChoice);
  EXPECT_EQ(Counts().TeamRuns[1], 0);
  EXPECT_EQ(Counts().RunnerOnBase[3], 6);
}

}  // namespace
}  // namespace zephra::engine
