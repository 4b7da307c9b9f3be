#include <gtest/gtest.h>

#include "engine/state.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/state.h"
#include "store/state.h"
#include "support/lineup_test.h"

namespace zephra::manager {
namespace {

class CompleteLineupTest : public test::LineupTest {
 protected:
  // Eight fielders as alike as can be at positions 2..9 (slot 10 + position)
  // and the pitcher batting ninth, outside a game against a right-hander.
  void AlikeFielders() {
    engine::GameCounts& c = engine::Game().Counts;
    for (int position = 2; position <= 9; ++position) {
      store::PlayerRecord& p = Fielder(10 + position, position, 150);
      p.BaseRun = 10;
      p.SeasonBatting.BB = 60;
      p.BattingExtra[1].SB = 20;
      c.Fielders(kSide, position) = 10 + position;
    }
    Extra(1);
    c.Fielders(kSide, 1) = 1;
    c.BattingOrder(kSide, 9) = 1;
    c.BattingOrderPosition(kSide, 9) = 1;
    c.BattingOrder(kSide, 10) = 1;
    c.BattingOrderPosition(kSide, 10) = 1;
    Lineups().OpposingPitcherHand = 2;
  }
  int SpotOfPosition(int position) const {
    const engine::GameCounts& c = engine::Game().Counts;
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(kSide, spot) == position) return spot;
    }
    return 0;
  }
};

TEST_F(CompleteLineupTest, EveryFielderBatsOnceAndThePitcherStaysNinth) {
  AlikeFielders();
  CompleteLineup();
  const engine::GameCounts& c = engine::Game().Counts;
  for (int position = 1; position <= 9; ++position) {
    const int spot = SpotOfPosition(position);
    ASSERT_GT(spot, 0) << "position " << position;
    EXPECT_EQ(c.BattingOrder(kSide, spot), c.Fielders(kSide, position));
  }
  EXPECT_EQ(SpotOfPosition(1), 9);
}

TEST_F(CompleteLineupTest, TheCatcherNeitherLeadsOffNorBatsSecond) {
  for (int seed = 1; seed <= 20; ++seed) {
    test::ResetProgramState();
    SetUp();
    store::SeedRandom(static_cast<std::uint64_t>(seed));
    AlikeFielders();
    CompleteLineup();
    EXPECT_GT(SpotOfPosition(2), 2) << "seed " << seed;
  }
}

TEST_F(CompleteLineupTest, TheHomeRunLeaderNeitherLeadsOffNorBatsSecond) {
  for (int seed = 1; seed <= 20; ++seed) {
    test::ResetProgramState();
    SetUp();
    store::SeedRandom(static_cast<std::uint64_t>(seed));
    AlikeFielders();
    store::PlayerRecord& slugger = store::Sides().SidePlayers(kSide, 17);
    slugger.SeasonBatting.HR = 25;
    slugger.SeasonBatting.H = 200;
    slugger.BattingExtra[1].SB = 60;
    CompleteLineup();
    EXPECT_GT(SpotOfPosition(7), 2) << "seed " << seed;
  }
}

TEST_F(CompleteLineupTest, AFullLineupIsLeftAsItIs) {
  AlikeFielders();
  engine::GameCounts& c = engine::Game().Counts;
  for (int spot = 1; spot <= 8; ++spot) {
    c.BattingOrder(kSide, spot) = 10 + spot + 1;
    c.BattingOrderPosition(kSide, spot) = 9 - spot + 1;
  }
  const engine::GameCounts before = c;
  CompleteLineup();
  for (int spot = 1; spot <= 10; ++spot) {
    EXPECT_EQ(c.BattingOrder(kSide, spot), before.BattingOrder(kSide, spot));
    EXPECT_EQ(c.BattingOrderPosition(kSide, spot), before.BattingOrderPosition(kSide, spot));
  }
}

// During play a spot left empty takes the fielder with the best run score,
// as a substitute.
TEST_F(CompleteLineupTest, DuringPlayAnEmptySpotTakesTheFieldersSubstitute) {
  AlikeFielders();
  CompleteLineup();
  engine::GameState& game = engine::Game();
  engine::GameCounts& c = game.Counts;
  game.GameInProgress = true;
  game.GameUnderWay = true;
  OpposingStarter("R");
  const int spot = SpotOfPosition(5);
  Fielder(30, 5, 40);
  c.Fielders(kSide, 5) = 30;
  c.BattingOrder(kSide, spot) = 0;
  c.BattingOrderPosition(kSide, spot) = 0;
  game.Lineup.SpotPlayerCount(kSide, spot) = 1;
  CompleteLineup();
  EXPECT_EQ(c.BattingOrder(kSide, spot), 30);
  EXPECT_EQ(c.BattingOrderPosition(kSide, spot), 5);
  EXPECT_EQ(game.Lineup.SpotPlayerCount(kSide, spot), 2);
  EXPECT_EQ(game.Players.GameEntryCodes(kSide, 30), spot * 20 + 2);
}

}  // namespace
}  // namespace zephra::manager
