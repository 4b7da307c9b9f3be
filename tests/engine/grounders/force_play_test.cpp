/*
 * Checks where the defence throws on a grounder with runners on, and what a force play does to the
 * bases, outs and scoring entries. Some tests ask ChooseForceTarget for the base alone, while
 * others run ResolveForcePlay or ResolveDoublePlay to the end and read the shared game state.
 * Grounder has to stage the play first, and the alignment, inning or runner entries are changed
 * after it. The runners on first, second and third are players 4, 5 and 6 of the batting side.
 */
#include <gtest/gtest.h>

#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/throw_target.h"
#include "grounder_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class ForcePlayTest : public test::GrounderTest {
 protected:
  // Asks for the choice of base without playing it out, so no out is made and no runner moves.
  static int Target() {
    ForceChoice choice;
    ChooseForceTarget(choice);
    return choice.Target;
  }

  // Counts bases 1 to 3 and leaves out entry 4, so a runner wrongly left there shows up as missing
  // from the sum.
  static int OnBase() {
    int runners = 0;
    for (int base = 1; base <= 3; ++base) runners += Counts().RunnerOnBase[base] != 0;
    return runners;
  }
};

TEST_F(ForcePlayTest, TheInfieldInNeverForcesAtThird) {
  constexpr game::BaseState kBases[] = {game::BaseState::First, game::BaseState::FirstSecond, game::BaseState::FirstThird, game::BaseState::Loaded};
  constexpr game::BallDepth kDepths[] = {game::BallDepth::Short, game::BallDepth::Medium, game::BallDepth::Long, game::BallDepth::LongPlus};
  for (std::uint64_t seed = 1; seed <= 500; ++seed) {
    // Seeded before the setup, unlike in the tests with a fixed play, because the bases, outs,
    // fielder, location and depth are drawn too.
    store::SeedRandom(seed);
    const int fielder = store::RandomInt(6);
    constexpr int kLocations[] = {50, 5, 56, 6, 64, 4, 43, 3, 30, 1, 2};
    const int location = kLocations[store::RandomInt(11) - 1];
    Grounder(kBases[store::RandomInt(4) - 1], store::RandomInt(3) - 1, fielder, location,
             kDepths[store::RandomInt(4) - 1]);
    game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
    // Two of the four base states, first and second and loaded, do offer a force at third, so the
    // rule is really put to the test.
    EXPECT_NE(Target(), 3) << seed;
  }
}

TEST_F(ForcePlayTest, WithFirstAndThirdAndTheInfieldInABallToTheLeftSideOrSecondGoesToFirst) {
  for (const int fielder : {4, 5, 6}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      // The seed's parity gives none or one out, and the ball is hit straight to the fielder's own
      // spot.
      Grounder(game::BaseState::FirstThird, static_cast<int>(seed % 2), fielder, fielder);
      game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
      store::SeedRandom(seed);
      EXPECT_EQ(Target(), 1) << fielder << " " << seed;
    }
  }
}

TEST_F(ForcePlayTest, ABallThroughToCenterIsForcedAtSecondAndToLeftAtThird) {
  for (const int outfielder : {7, 8}) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
      Grounder(game::BaseState::FirstSecond, static_cast<int>(seed % 3), outfielder, outfielder, game::BallDepth::LongPlus);
      store::SeedRandom(seed);
      // With runners on first and second both forces are open, so it is the outfielder alone who
      // decides between them.
      EXPECT_EQ(Target(), outfielder == 8 ? 2 : 3) << seed;
    }
  }
}

// The home side bats, tied in the ninth, a runner on first, a grounder to
// short: rules 1, 7, 13, 16 and 17 draw.
TEST_F(ForcePlayTest, TiedInTheBottomOfTheNinthTheThrowGoesToSecondUnlessALaterRuleMovesIt) {
  struct Case {
    const char* what;
    game::ResultCode result;
    int nowAndThen;  // 1 takes the sure out
    int fastDraw;    // 4 with a speed-10 runner takes the sure out
    int expected;
  };
  // The first case is the base line: draws of 2 and 5 leave the throw at second. Each of the
  // others changes one thing, a draw of 1, a draw of 4 or a bunt, and the throw goes to first.
  const Case cases[] = {{"to second", game::ResultCode::GroundBall, 2, 5, 2},
                        {"now and then first", game::ResultCode::GroundBall, 1, 5, 1},
                        {"a fast runner", game::ResultCode::GroundBall, 2, 4, 1},
                        {"a good bunt", game::ResultCode::GoodBunt, 0, 5, 1}};
  for (const Case& c : cases) {
    Grounder(game::BaseState::First, 0, 6, 6);
    Counts().Inning = 9;
    Counts().BattingSide = 2;
    Counts().FieldingSide = 1;
    // Side 2 is at bat here, so the runner on first is player 4 of side 2, and his is the speed
    // that counts.
    Player(2, 4).BaseRun = 10;
    game::Game().Play.Result = c.result;
    game::Game().Play.Calls.BuntOn = c.result == game::ResultCode::GoodBunt;
    test::ScriptedDraws draws;
    draws.Int(10, 3).Int(2, 2);
    // A bunt does not make this draw. Scripting it anyway would put every later draw out of step,
    // so 0 in the table means to leave it out.
    if (c.nowAndThen != 0) draws.Int(20, c.nowAndThen);
    draws.Int(3, 2).Int(10, c.fastDraw).Int(2, 1).Int(5, 1);
    EXPECT_EQ(Target(), c.expected) << c.what;
  }
}

TEST_F(ForcePlayTest, AfterAForceTheBatterOnFirstCarriesTheRunnersEarnedRunEntries) {
  int forces = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Grounder(game::BaseState::First, 0, 6, 6);
    // The runner on first reached on an error: his run would be unearned.
    Counts().RunnerResponsiblePitcher[1] = 0;
    Counts().RunnerChargedPitcher[1] = 7;
    Counts().RunnerReachedOnPassedBall[1] = 1;
    // Has to follow the three changes above, so that the runners kept from before the play carry
    // the new entries.
    KeepPrePlayRunners();
    store::SeedRandom(seed);
    ResolveForcePlay();
    // A throw to first retires the batter and forces nobody, so such plays are passed over.
    if (game::Game().Step.ThrowTargetBase != 2) continue;
    ++forces;
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    EXPECT_EQ(Counts().RunnerOnBase[2], 0);
    // The runner is out, but his entries stay on first and now belong to the batter: a run that
    // would have been unearned stays unearned after the force.
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], 0);
    EXPECT_EQ(Counts().RunnerChargedPitcher[1], 7);
    EXPECT_EQ(Counts().RunnerReachedOnPassedBall[1], 1);
    // The shortstop either throws to the second baseman, 64, or takes the out at the bag himself,
    // 66.
    EXPECT_TRUE(Cell().starts_with("G64/fo,B1 ") || Cell().starts_with("G66/fo,B1 ")) << Cell();
    EXPECT_TRUE(Description().starts_with("Slugger grounded to short, forcing Oneman at second")) << Description();
  }
  EXPECT_GT(forces, 50);
}

TEST_F(ForcePlayTest, AForceForTheThirdOutMovesNobody) {
  int forces = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    Grounder(game::BaseState::Loaded, 2, 6, 6);
    store::SeedRandom(seed);
    ResolveForcePlay();
    const int target = game::Game().Step.ThrowTargetBase;
    if (target == 1) continue;
    ++forces;
    EXPECT_EQ(Counts().Outs, 3);
    EXPECT_TRUE(Cell().ends_with("/fo ")) << Cell();
    // The runner on third may not score on the play, since the force is the inning's third out.
    EXPECT_EQ(Counts().TeamRuns[1], 0);
    EXPECT_EQ(Counts().RunnerOnBase[3], 6);
    // On a force at second the runner from second, player 5, has to be still on his base. On a
    // force at third he is the one put out, so nothing is asked of him.
    if (target == 2) {
      EXPECT_EQ(Counts().RunnerOnBase[2], 5);
    }
    for (int base = 1; base <= 4; ++base) EXPECT_LE(Counts().RunnerOnBase[base], 9) << base;
    // The runners from second and third count as finished although they have not moved.
    EXPECT_TRUE(game::Game().Play.GroundBall.RunnerFinished[2]);
    EXPECT_TRUE(game::Game().Play.GroundBall.RunnerFinished[3]);
  }
  EXPECT_GT(forces, 10);
}

// Every runner and the batter end on a base, across the plate or out: none
// is lost, not even behind a runner held on third.
TEST_F(ForcePlayTest, NobodyIsLostOnAForceOrADoublePlay) {
  constexpr game::BaseState kBases[] = {game::BaseState::First, game::BaseState::FirstSecond, game::BaseState::FirstThird, game::BaseState::Loaded};
  constexpr game::InfieldAlignment kInfields[] = {game::InfieldAlignment::Normal, game::InfieldAlignment::In, game::InfieldAlignment::Halfway};
  for (const bool doublePlay : {false, true}) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      store::SeedRandom(seed);
      const game::BaseState bases = kBases[store::RandomInt(4) - 1];
      const int fielder = store::RandomInt(6);
      constexpr int kLocations[] = {1, 2, 3, 4, 5, 6, 30, 43, 50, 56, 64};
      Grounder(bases, store::RandomInt(2) - 1, fielder, kLocations[store::RandomInt(11) - 1]);
      game::Game().Play.Calls.Infield = kInfields[store::RandomInt(3) - 1];
      if (store::RandomInt(2) == 1) game::Game().Play.Throw.RunnerGoesOnGrounder = std::string_view("N");
      // The second draw is made just when third is occupied, as there is nobody to throw out at
      // home otherwise.
      game::Game().Play.GroundBall.ThrowHomeChoice = game::Occupied(bases, 3) && store::RandomInt(3) == 1;
      const int outsBefore = Counts().Outs;
      const int runsBefore = Counts().TeamRuns[1];
      if (doublePlay) {
        ResolveDoublePlay();
      } else {
        ResolveForcePlay();
      }
      // The sum is checked while the inning goes on; after a third out runners may simply be left.
      if (Counts().Outs >= 3) continue;
      // With the bases loaded the sum is 4, three runners and the batter. A force at second that
      // lets a run in gives two on base, one run and one out. A lost runner makes the sum 3, and
      // one standing on two bases makes it 5.
      EXPECT_EQ(OnBase() + Counts().TeamRuns[1] - runsBefore + Counts().Outs - outsBefore, game::RunnerCount(bases) + 1)
          << doublePlay << " " << seed << " " << Text(bases) << "\n"
          << Lines();
      EXPECT_EQ(Counts().RunnerOnBase[4], 0) << seed;
    }
  }
}

}  // namespace
}  // namespace zephra::engine
