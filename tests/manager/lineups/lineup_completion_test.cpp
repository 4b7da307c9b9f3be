/*
 * Covers two steps that keep the batting order and the field in agreement. `CompleteLineup` gives
 * the fielders their batting spots before a game and fills an emptied spot during play.
 * `PlaceSubstitutesInField` decides, when the batting side takes the field, whether a pinch hitter
 * stays at a position or leaves the order. When he leaves, his spot and its position are both 0,
 * the same state from which `CompleteLineup` brings in a substitute. Both work on the global game
 * counts, which the fixtures fill by hand.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/state.h"
#include "store/state/state.h"
#include "support/fixtures/lineup_test.h"

namespace zephra::manager {
namespace {

class CompleteLineupTest : public test::LineupTest {
 protected:
  // Eight fielders as alike as can be at positions 2..9 (slot 10 + position)
  // and the pitcher batting ninth, outside a game against a right-hander.
  void AlikeFielders() {
    game::GameCounts& c = game::Game().Counts;
    for (int position = 2; position <= 9; ++position) {
      // Slots run from 12 for the catcher to 19 in right field. Equal records leave the position
      // as the main difference, so a test can change one man and see the effect.
      store::PlayerRecord& p = Fielder(10 + position, position, 150);
      p.BaseRun = 10;
      p.SeasonBatting.BB = 60;
      p.BattingExtra[1].SB = 20;
      c.Fielders(kSide, position) = 10 + position;
    }
    Extra(1);
    PitcherBatsNinth(1);
    Lineups().OpposingPitcherHand = 2;
  }
  int SpotOfPosition(int position) const {
    const game::GameCounts& c = game::Game().Counts;
    // Looks at spots 1 to 9 only and returns 0 when the position does not bat, so callers can tell
    // a missing fielder from a real spot.
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(kSide, spot) == position) return spot;
    }
    return 0;
  }
};

TEST_F(CompleteLineupTest, EveryFielderBatsOnceAndThePitcherStaysNinth) {
  AlikeFielders();
  CompleteLineup();
  const game::GameCounts& c = game::Game().Counts;
  for (int position = 1; position <= 9; ++position) {
    const int spot = SpotOfPosition(position);
    // Stops the test before a missing spot's 0 is used as an index.
    ASSERT_GT(spot, 0) << "position " << position;
    EXPECT_EQ(c.BattingOrder(kSide, spot), c.Fielders(kSide, position));
  }
  EXPECT_EQ(SpotOfPosition(1), 9);
}

TEST_F(CompleteLineupTest, TheCatcherNeitherLeadsOffNorBatsSecond) {
  for (int seed = 1; seed <= 10; ++seed) {
    test::ResetProgramState();
    SetUp();
    store::SeedRandom(static_cast<std::uint64_t>(seed));
    AlikeFielders();
    CompleteLineup();
    // Also fails if the catcher has no spot at all, since 0 is not above 2.
    EXPECT_GT(SpotOfPosition(2), 2) << "seed " << seed;
  }
}

TEST_F(CompleteLineupTest, TheHomeRunLeaderNeitherLeadsOffNorBatsSecond) {
  for (int seed = 1; seed <= 10; ++seed) {
    test::ResetProgramState();
    SetUp();
    store::SeedRandom(static_cast<std::uint64_t>(seed));
    AlikeFielders();
    // Slot 17 is the left fielder, 10 + 7. His 200 hits and 60 steals would suit the top of the
    // order, so only the home run lead speaks against it.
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
  game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 8; ++spot) {
    // Spot 1 gets slot 12 with position 9 and spot 8 gets slot 19 with position 2. Such an
    // arrangement would hardly survive a rebuild, so a changed spot shows at once.
    c.BattingOrder(kSide, spot) = 10 + spot + 1;
    c.BattingOrderPosition(kSide, spot) = 9 - spot + 1;
  }
  // A copy and not a reference, as `c` itself is what the call might change.
  const game::GameCounts before = c;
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
  // The first call, still outside a game, produces the full order that the substitution then
  // breaks.
  CompleteLineup();
  game::GameState& game = game::Game();
  game::GameCounts& c = game.Counts;
  game.GameInProgress = true;
  game.GameUnderWay = true;
  OpposingStarter("R");
  const int spot = SpotOfPosition(5);
  Fielder(30, 5, 40);
  // The new third baseman must already be in the field, because the empty spot is filled from the
  // fielders who do not bat yet.
  c.Fielders(kSide, 5) = 30;
  c.BattingOrder(kSide, spot) = 0;
  c.BattingOrderPosition(kSide, spot) = 0;
  // One man has used the spot so far; the substitute raises the count to 2.
  game.Lineup.SpotPlayerCount(kSide, spot) = 1;
  CompleteLineup();
  EXPECT_EQ(c.BattingOrder(kSide, spot), 30);
  EXPECT_EQ(c.BattingOrderPosition(kSide, spot), 5);
  EXPECT_EQ(game.Lineup.SpotPlayerCount(kSide, spot), 2);
  // The entry code joins the spot and the man's number within it: the second man in spot 4 gets 4
  // x 20 + 2 = 82.
  EXPECT_EQ(game.Players.GameEntryCodes(kSide, 30), spot * 20 + 2);
}

}  // namespace
}  // namespace zephra::manager

namespace zephra::manager {
namespace {

// The batting side takes the field in the 9th: its pinch hitter batted in
// spot 5, which held third base when the half inning began.
class SubstitutesInFieldTest : public test::LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    game::GameState& game = game::Game();
    game.GameInProgress = true;
    game.GameUnderWay = true;
    game.Counts.Inning = 9;
    game.Counts.BattingSide = 1;
    game.Counts.FieldingSide = 2;
    // Position p bats in spot p - 1, so third base, 5, belongs to spot 4. The loop has to run
    // before the lines below, which take the third baseman out again.
    for (int position = 2; position <= 9; ++position) {
      Fielder(10 + position, position, 120);
      game.Counts.Fielders(kSide, position) = 10 + position;
      game.Counts.BattingOrder(kSide, position - 1) = 10 + position;
      game.Counts.BattingOrderPosition(kSide, position - 1) = position;
      game.Records.HalfInningStartPositions(kSide, position - 1) = position;
    }
    // The pinch hitter has a range rating at third, which qualifies him to stay there.
    Fielder(30, 5, 20).Range[5] = 6;
    game.Counts.Fielders(kSide, 5) = 0;
    game.Counts.BattingOrder(kSide, 4) = 30;
    // Position 11 marks a man who bats without a place in the field, while third base itself is
    // vacant at 0.
    game.Counts.BattingOrderPosition(kSide, 4) = 11;
  }
  // Two more third basemen on the bench.
  void DeepBenchAtThird() {
    // Both have 60 games at third against the pinch hitter's 20, so they are real alternatives to
    // him.
    Fielder(40, 5, 60);
    Fielder(41, 5, 60);
  }
  void Score(int ours, int theirs) {
    game::Game().Counts.TeamRuns[1] = ours;
    game::Game().Counts.TeamRuns[2] = theirs;
  }
  int At(int position) const { return game::Game().Counts.Fielders(kSide, position); }
  int PositionOfSpot(int spot) const { return game::Game().Counts.BattingOrderPosition(kSide, spot); }
};

TEST_F(SubstitutesInFieldTest, APinchHitterWhoCanPlayTheSpotsPositionStays) {
  DeepBenchAtThird();
  // Four runs behind, the game is not close, so even a deep bench does not push him out.
  Score(1, 5);
  PlaceSubstitutesInField();
  EXPECT_EQ(At(5), 30);
  EXPECT_EQ(PositionOfSpot(4), 5);
}

TEST_F(SubstitutesInFieldTest, LateInACloseGameHeLeavesForADeepBench) {
  DeepBenchAtThird();
  // Without a range rating he has only his 20 games to speak for him. In a one-run game in the 9th
  // that is not enough against the bench.
  store::Sides().SidePlayers(kSide, 30).Range[5] = 0;
  store::Sides().SidePlayers(kSide, 30).Fielding(5, 1).G = 20;
  Score(3, 2);
  PlaceSubstitutesInField();
  EXPECT_EQ(At(5), 0);
  EXPECT_EQ(game::Game().Counts.BattingOrder(kSide, 4), 0) << "he leaves the batting order";
  EXPECT_EQ(PositionOfSpot(4), 0);
}

TEST_F(SubstitutesInFieldTest, WithoutAPositionAtTheStartHeMayStillTakeAVacantOne) {
  // The spot had no fielding position when the half inning began, so he cannot inherit one and has
  // to find a vacancy.
  game::Game().Records.HalfInningStartPositions(kSide, 4) = 11;
  Score(3, 2);
  PlaceSubstitutesInField();
  EXPECT_EQ(At(5), 30) << "the second pass: a range rating at the vacant position";
  store::Sides().SidePlayers(kSide, 30).PullForLateDefensiveSub = 1;
  DeepBenchAtThird();
  // The first call put him at third, so the vacancy and his 11 are restored before the second
  // call. Otherwise he would already be placed.
  game::Game().Counts.Fielders(kSide, 5) = 0;
  game::Game().Counts.BattingOrderPosition(kSide, 4) = 11;
  PlaceSubstitutesInField();
  EXPECT_EQ(At(5), 0) << "pulled for a late defensive substitute";
}

}  // namespace
}  // namespace zephra::manager
