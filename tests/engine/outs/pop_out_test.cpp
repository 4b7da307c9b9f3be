/*
 * Runs ResolvePopOut on pop-ups with a chosen fielder, location, runners and outs, and checks the
 * infield fly, the catch into the stands, the bobbled catch and the default fielder. Each pass
 * sets up its play with PopUp and then resolves it under a new seed. Passes that took another
 * course are skipped, and for the rare ones the seeds are searched until two are found.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/outs/out_resolvers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// The umpire's infield-fly call.
constexpr int kInfieldFlyCall = 80;

class PopOutTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
  }

  // Unlike a state after the catch, the outs here are those before the pop-up; the resolver adds
  // the out itself. Position 0 means that no fielder has been chosen.
  void PopUp(int position, int location, game::BaseState bases, int outs, std::uint64_t seed) {
    FreshPlay(game::ResultCode::PopOut, bases, seed);
    Counts().Outs = Counts().OutsAfterPlay = outs;
    game::Game().Play.FielderPosition = position;
    game::Game().Play.HitLocation = location;
    game::Game().Play.ActiveContinuation = game::ContinuationCode::None;
  }

  static bool InfieldFlyCalled() {
    // Lines count from 1, and the sound of a line sits at the same index. The call may be attached
    // to any line, so all are searched.
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      if (game::Game().Play.PlayExtraSounds[line] == kInfieldFlyCall) return true;
    }
    return false;
  }

  static const store::FieldingStatLine& Fielding(int position) { return Player(2, position).Fielding(position, 3); }
};

TEST_F(PopOutTest, APopUpWithNoFielderIsCaughtByTheFirstBaseman) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const int putouts = Fielding(3).PO;
    PopUp(0, 3, game::BaseState::Empty, 0, seed);
    ResolvePopOut();
    // The checks hold only for a plain catch, where PopUpCode is 0; other seeds are passed over.
    if (game::Game().Play.PopUpCode != 0) continue;
    EXPECT_EQ(Cell(), "P3 ");
    EXPECT_EQ(Fielding(3).PO - putouts, 1);
    EXPECT_EQ(Counts().Outs, 1);
  }
}

// The rule applies with runners on first and second, nobody out, and an
// infielder's pop-up in fair ground; no tag-up follows it.
TEST_F(PopOutTest, TheInfieldFlyRuleAppliesOnlyWithNobodyOutAndInFairGround) {
  struct Case {
    int position;
    int location;
    game::BaseState bases;
    int outs;
    bool rule;
  };
  // Both true rows have an infielder, fair ground, nobody out and runners on first and second. The
  // false rows have one out, nobody on second, or a ball at 30 or 50, which counts as foul ground.
  const Case cases[] = {{6, 6, game::BaseState::FirstSecond, 0, true},  {4, 43, game::BaseState::Loaded, 0, true},
                        {6, 6, game::BaseState::FirstSecond, 1, false}, {6, 6, game::BaseState::FirstThird, 0, false},
                        {3, 30, game::BaseState::FirstSecond, 0, false}, {5, 50, game::BaseState::Loaded, 0, false}};
  for (const Case& k : cases) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      PopUp(k.position, k.location, k.bases, k.outs, seed);
      ResolvePopOut();
      if (game::Game().Play.PopUpCode != 0) continue;
      EXPECT_EQ(game::Game().Play.InfieldFlyFlag, k.rule) << k.position << " " << seed;
      EXPECT_EQ(InfieldFlyCalled(), k.rule) << k.position << " " << seed;
      if (k.rule) {
        EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::None) << seed;
      }
      EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    }
  }
}

// Caught while falling into the stands: each runner is awarded a base, and
// the run forced home is a sacrifice fly only from 1954 on.
TEST_F(PopOutTest, ACatchIntoTheStandsAwardsEveryRunnerABase) {
  struct Case {
    int season;
    bool sacrificeFly;
  };
  for (const Case& k : {Case{1950, false}, Case{1990, true}}) {
    // The season is read from the team of side 1, the side at bat. With SacrificeRule at 0 the
    // year decides, and 1950 and 1990 lie on either side of the change.
    store::Teams(store::Sides().SideTeam[1]).Season = static_cast<std::int16_t>(k.season);
    store::League().LeagueRules.SacrificeRule = 0;
    int found = 0;
    // Such a catch is rare, hence up to 20000 seeds; two finds are enough.
    for (std::uint64_t seed = 1; seed <= 20000 && found < 2; ++seed) {
      PopUp(5, 50, game::BaseState::Loaded, 0, seed);
      const int runs = Counts().TeamRuns[1];
      const int atBats = BatterRecord().Batting(3, 2).AB + BatterRecord().Batting(3, 1).AB;
      ResolvePopOut();
      // With the bases loaded the award forces in a run, so an unchanged score means an ordinary
      // result.
      if (Counts().TeamRuns[1] == runs) continue;
      ++found;
      EXPECT_EQ(Counts().TeamRuns[1] - runs, 1);
      // Runners keep their numbers as they move up: the 5 from second is now on third and the 4
      // from first on second.
      EXPECT_EQ(Counts().RunnerOnBase[3], 5);
      EXPECT_EQ(Counts().RunnerOnBase[2], 4);
      EXPECT_EQ(Counts().RunnerOnBase[1], 0);
      EXPECT_EQ(Counts().Outs, 1);
      EXPECT_EQ(Cell().find("/SF ") != std::string_view::npos, k.sacrificeFly) << Cell();
      const int atBatsNow = BatterRecord().Batting(3, 2).AB + BatterRecord().Batting(3, 1).AB;
      // A sacrifice fly costs the batter no at-bat; without the rule the same catch costs him one.
      EXPECT_EQ(atBatsNow - atBats, k.sacrificeFly ? 0 : 1) << k.season;
    }
    EXPECT_EQ(found, 2) << k.season;
  }
}

TEST_F(PopOutTest, ABobbledPopUpHeldWithARunnerOnThirdLeavesTheTagUp) {
  game::Game().Weather.Precipitation = "Light Rain";
  int held = 0;
  for (std::uint64_t seed = 1; seed <= 2000 && held < 2; ++seed) {
    PopUp(6, 6, game::BaseState::Third, 1, seed);
    ResolvePopOut();
    // The lines are the sign that the ball was bobbled and held; any one of the three is enough.
    if (!AnyLine("but he's got it!") && !AnyLine("but he held on!") && !AnyLine("now he has it!")) continue;
    ++held;
    EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::FlyOutContinue) << seed;
  }
  // Guards against a run in which no pop-up was bobbled and nothing was checked.
  EXPECT_EQ(held, 2);
}

}  // namespace
}  // namespace zephra::engine
