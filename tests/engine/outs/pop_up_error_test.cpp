#include <gtest/gtest.h>

#include <string_view>

#include "engine/outs/out_resolvers.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class PopUpErrorTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
  }

  void Drop(int position, int location, game::BaseState bases, int outs, std::uint64_t seed) {
    FreshPlay(game::ResultCode::PopOutError, bases, seed);
    Counts().Outs = Counts().OutsAfterPlay = outs;
    game::Game().Play.FielderPosition = position;
    game::Game().Play.HitLocation = location;
  }

  static const store::FieldingStatLine& Fielding(int position) { return Player(2, position).Fielding(position, 3); }
};

// Under the infield fly rule the batter is out though the ball is dropped:
// the fielder has the putout and the error, and the runners still move up.
TEST_F(PopUpErrorTest, UnderTheInfieldFlyRuleTheBatterIsOutAndTheRunnersMoveUp) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Drop(6, 6, game::BaseState::FirstSecond, 1, seed);
    const store::FieldingStatLine before = Fielding(6);
    const int errors = Counts().TeamErrors[2];
    ResolvePopUpError();
    EXPECT_TRUE(game::Game().Play.InfieldFlyFlag);
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(Counts().OutsAfterPlay, 3);
    EXPECT_EQ(Fielding(6).PO - before.PO, 1);
    EXPECT_EQ(Fielding(6).E - before.E, 1);
    EXPECT_EQ(Counts().TeamErrors[2] - errors, 1);
    EXPECT_TRUE(Cell().starts_with("E6,")) << Cell();
    EXPECT_EQ(Counts().RunnerOnBase[0], 0);
    // Nobody stands where the batter would: the runner from first moved up.
    EXPECT_EQ(Counts().RunnerOnBase[1], 0) << seed;
    const bool twoBases = Counts().RunnerOnBase[3] == 4;
    if (twoBases) {
      EXPECT_EQ(Cell(), "E6,2H,13 ") << seed;
    } else {
      EXPECT_EQ(Counts().RunnerOnBase[3], 5) << seed;
      EXPECT_EQ(Counts().RunnerOnBase[2], 4) << seed;
      EXPECT_EQ(Cell(), "E6,23,12 ") << seed;
    }
  }
}

TEST_F(PopUpErrorTest, WithTwoOutBothRunsScoredOnTheErrorAreUnearned) {
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 60 && found < 2; ++seed) {
    Drop(4, 4, game::BaseState::SecondThird, 2, seed);
    const store::PitchingStatLine before = PitcherLine(3);
    const int runs = Counts().TeamRuns[1];
    ResolvePopUpError();
    if (Counts().TeamRuns[1] - runs != 2) continue;
    ++found;
    EXPECT_EQ(PitcherLine(3).R - before.R, 2);
    EXPECT_EQ(PitcherLine(3).ER - before.ER, 0);
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[2], 0);
    EXPECT_EQ(Cell(), "E4,3H,2H,B2 ");
  }
  EXPECT_EQ(found, 2);
}

// A batter who reaches on the error has no pitcher charged with his run
// as earned, and a fast batter with first base open may take second.
TEST_F(PopUpErrorTest, TheBatterReachesOnTheErrorUnearned) {
  Player(1, kBatter).BaseRun = 10;
  bool second = false;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Drop(8, 8, game::BaseState::Empty, 0, seed);
    ResolvePopUpError();
    EXPECT_EQ(Counts().Outs, 0);
    EXPECT_EQ(Counts().OutsAfterPlay, 1);
    const int base = Counts().RunnerOnBase[2] == kBatter ? 2 : 1;
    EXPECT_EQ(Counts().RunnerOnBase[base], kBatter) << seed;
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[base], 0);
    EXPECT_EQ(Counts().RunnerChargedPitcher[base], kPitcher);
    EXPECT_EQ(Counts().BaseSituation, base == 2 ? game::BaseState::Second : game::BaseState::First);
    second = second || base == 2;
  }
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace zephra::engine
