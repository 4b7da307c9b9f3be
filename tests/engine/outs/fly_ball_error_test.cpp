#include <gtest/gtest.h>

#include <string_view>

#include "engine/outs/out_resolvers.h"
#include "game/parts/play/manual_entry.h"
#include "narration/state.h"
#include "store/league/league_tables.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class FlyBallErrorTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
  }

  void Drop(game::BaseState bases, int outs, game::BallDepth depth, std::uint64_t seed) {
    FreshPlay(game::ResultCode::FlyOutError, bases, seed);
    Counts().Outs = Counts().OutsAfterPlay = outs;
    Counts().TeamErrors[2] = 0;
    Counts().TeamRuns = {};
    game::Game().GameOver = false;
    game::Game().Play.FielderPosition = 8;
    game::Game().Play.HitLocation = 8;
    game::Game().Play.HitDepthDetail = depth;
    game::Game().Manual = game::ManualEntryState{};
    Player(1, kBatter).Batting(2, 2) = store::BattingStatLine{};
  }
};

// With two out every runner takes two bases and so does the batter; the
// error cost the third out, so none of the runs is earned.
TEST_F(FlyBallErrorTest, WithTwoOutEveryRunnerAdvancesTwoBases) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Drop(game::BaseState::Loaded, 2, game::BallDepth::Medium, seed);
    const store::PitchingStatLine before = PitcherLine(3);
    ResolveFlyBallError();
    EXPECT_EQ(Cell(), "E8,3H,2H,13,B2 ") << seed;
    EXPECT_EQ(Counts().TeamRuns[1], 2);
    EXPECT_EQ(Counts().RunnerOnBase[3], 4);
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(Counts().OutsAfterPlay, 3);
    EXPECT_EQ(Counts().TeamErrors[2], 1);
    EXPECT_EQ(PitcherLine(3).R - before.R, 2);
    EXPECT_EQ(PitcherLine(3).ER - before.ER, 0);
  }
}

// The runner's error bases and pitchers travel with him, and the batter's
// with him: no base is left holding a misplay for the next runner on it.
TEST_F(FlyBallErrorTest, ErrorBasesMoveWithTheirRunners) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Drop(game::BaseState::First, 2, game::BallDepth::Medium, seed);
    Counts().RunnerMisplayBases[1] = 1;
    ResolveFlyBallError();
    EXPECT_EQ(Counts().RunnerOnBase[3], 4);
    EXPECT_EQ(Counts().RunnerMisplayBases[3], 3);
    EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
    EXPECT_EQ(Counts().RunnerMisplayBases[2], 1);
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[2], 0);
    EXPECT_EQ(Counts().RunnerChargedPitcher[2], kPitcher);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().RunnerMisplayBases[1], 0);
    EXPECT_EQ(Counts().RunnerChargedPitcher[1], 0);
  }
}

// A run from third on a fly that was not shallow is batted in; under the
// modern rule the batter has a sacrifice fly instead of an at-bat.
TEST_F(FlyBallErrorTest, TheRunFromThirdOnADeepEnoughFlyIsBattedInAsASacrificeFly) {
  store::League().LeagueRules.SacrificeRule = 1;
  struct Case {
    game::BallDepth depth;
    int rbi;
  };
  const Case cases[] = {{game::BallDepth::Medium, 1}, {game::BallDepth::Long, 1}};
  for (const Case& k : cases) {
    Drop(game::BaseState::Third, 1, k.depth, 9);
    ResolveFlyBallError();
    const store::BattingStatLine& line = Player(1, kBatter).Batting(2, 2);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(line.RBI, k.rbi);
    EXPECT_EQ(line.SF, 1);
    EXPECT_EQ(line.AB, 0);
    EXPECT_TRUE(Cell().starts_with("E")) << Cell();
    EXPECT_NE(Cell().find(",3H/SF,"), std::string_view::npos) << Cell();
  }
}

// With first base taken the batter takes the runners' bases and no more;
// with the bases empty a fast batter now and then reaches third.
TEST_F(FlyBallErrorTest, TheBatterTakesNoMoreThanTheRunnersWithFirstBaseTaken) {
  Player(1, kBatter).BaseRun = 10;
  bool third = false;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Drop(game::BaseState::First, 0, game::BallDepth::Long, seed);
    ResolveFlyBallError();
    EXPECT_EQ(Cell(), "Ed8,12,B1 ") << seed;
    Drop(game::BaseState::Empty, 0, game::BallDepth::Short, seed);
    ResolveFlyBallError();
    const std::string_view cell = Cell();
    EXPECT_TRUE(cell == "Es8,B1 " || cell == "Es8,B2 " || cell == "Es8,B3 ") << cell;
    if (cell == "Es8,B3 ") {
      third = true;
      EXPECT_EQ(Counts().RunnerOnBase[3], kBatter);
      EXPECT_EQ(Counts().RunnerMisplayBases[3], 2);
      EXPECT_TRUE(AnyLine("he's heading for third"));
    }
  }
  EXPECT_TRUE(third);
}

TEST_F(FlyBallErrorTest, ABallOffTheFenceIsNeverToldAsDropped) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Drop(game::BaseState::Empty, 0, game::BallDepth::LongPlusPlus, seed);
    ResolveFlyBallError();
    EXPECT_FALSE(AnyLine("dropped it")) << seed;
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger flied to center, "))
        << game::Game().Scoring.PlayDescription.View();
  }
}

TEST_F(FlyBallErrorTest, AnEnteredDropMovesTheRunnersAsEnteredWithTheirErrorBases) {
  Drop(game::BaseState::Second, 0, game::BallDepth::Medium, 4);
  game::Game().Manual.ManualEntryOn = true;
  game::Game().Manual.ManualEntryResult = std::string_view("ERROR");
  game::Game().Manual.ManualRunnerFinalBase[0] = 2;
  game::Game().Manual.ManualRunnerFinalBase[2] = 4;
  narration::Names().OrdinalTexts[2] = "2nd";
  ResolveFlyBallError();
  EXPECT_EQ(game::PlayLineText(1), "Slugger reached 2nd on an error");
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Counts().RunnerMisplayBases[1], 0);
  EXPECT_EQ(Counts().TeamErrors[2], 0);
  EXPECT_EQ(Cell(), "E8,2H,B2 ");
}

}  // namespace
}  // namespace zephra::engine
