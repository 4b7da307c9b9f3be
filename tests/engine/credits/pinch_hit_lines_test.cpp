/*
 * These tests check that the pinch-hit lines follow the batter's place in the order, not the flag
 * saying he was just sent up. Each case places the batter, runs one credit function, and reads the
 * result from both his own pinch line and the game's box tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/credits/at_bat_credits.h"
#include "engine/credits/plate_appearance_counts.h"
#include "engine/hits/credit_hit.h"

#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

// A pinch hitter's lines count every plate appearance he makes while he
// stands at the pinch hitter's place, not only the one he was sent up for.
class PinchHitLinesTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    game::Game().CurrentMonth = 5;
  }
};

// Holds one scenario with the credit to run and two readers, so that at-bats, hits, walks and
// strikeouts share a single checking loop.
struct PinchCase {
  std::string name;
  int position;  // where the batter stands in the order
  bool sentUp;   // the pinch hitter was sent up for this plate appearance
  std::function<void()> credit;
  std::function<int(const store::BattingStatLine&)> count;
  std::function<int(const game::GameStatTables&)> game;
  int expected;
};

TEST_F(PinchHitLinesTest, EveryTurnAtThePinchHittersPlaceCountsInHisPinchHitLines) {
  // The braces turn the stored counter into an int and would refuse to compile if the conversion
  // could lose a value.
  const auto ab = [](const store::BattingStatLine& l) { return int{l.AB}; };
  const auto hits = [](const store::BattingStatLine& l) { return int{l.H}; };
  const auto walks = [](const store::BattingStatLine& l) { return int{l.BB}; };
  const auto outs = [](const store::BattingStatLine& l) { return int{l.K}; };
  const auto gameAb = [](const game::GameStatTables& t) { return int{t.GamePinchHitAtBats(1, kBatter)}; };
  const auto gameHits = [](const game::GameStatTables& t) { return int{t.GamePinchHits(1, kBatter)}; };
  const auto gameWalks = [](const game::GameStatTables& t) { return int{t.GamePinchHitWalks(1, kBatter)}; };
  const auto gameOuts = [](const game::GameStatTables& t) { return int{t.GamePinchHitStrikeouts(1, kBatter)}; };
  // Position 11 is the pinch hitter's place and must give 1 whether or not he was sent up this
  // turn. Position 4 stands for an ordinary fielder and must leave both counters at 0.
  const PinchCase cases[] = {
      {"at-bat on his second turn", 11, false, [] { CreditAtBat(); }, ab, gameAb, 1},
      {"single on his second turn", 11, false, [] { CreditHit(HitKind::Single); }, hits, gameHits, 1},
      {"walk on his second turn", 11, false, [] { CreditWalk(WalkKind::Walk); }, walks, gameWalks, 1},
      {"strikeout on his second turn", 11, false, [] { CreditStrikeout(); }, outs, gameOuts, 1},
      {"at-bat the turn he was sent up", 11, true, [] { CreditAtBat(); }, ab, gameAb, 1},
      {"at-bat of a fielder", 4, false, [] { CreditAtBat(); }, ab, gameAb, 0},
      {"single of a fielder", 4, false, [] { CreditHit(HitKind::Single); }, hits, gameHits, 0},
  };
  for (const PinchCase& k : cases) {
    // The cases share one batter, so each needs a fresh state. Otherwise earlier pinch counts
    // would carry over, and a repeated at-bat credit for the same batter would be ignored.
    SetUp();
    // Looks up the side's current batting spot first and then changes the position held there, so
    // it is the batter now at the plate who is moved.
    Counts().BattingOrderPosition(1, Counts().BattingSpot[1]) = k.position;
    game::Game().PlateAppearance.PinchHitterIn = k.sentUp;
    k.credit();
    EXPECT_EQ(k.count(Player(1, kBatter).BattingPinch), k.expected) << k.name;
    EXPECT_EQ(k.game(game::Game().BoxTables), k.expected) << k.name;
  }
}

}  // namespace
}  // namespace zephra::engine
