/*
 * Checks the random indexes and durability that DrawAlternateReality makes from a player's record
 * and his era's rates. The draws come from the shared generator, so the tests seed it first and
 * then check hard bounds on each draw, or averages and sums over 3000 of them. The last test
 * covers the choice of era row and the repeat of a draw under the same seed.
 */
#include <gtest/gtest.h>

#include "store/formulas/alternate_reality_formula.h"
#include "store/basics/random.h"

namespace zephra::store {
namespace {

// Rates per 1000 at-bats, filled by position: the first is hits and the fourth is home runs, which
// the averages below divide by.
EraRates ModernEra() { return {260, 50, 5, 30, 95, 210}; }

// A regular with 180 hits and 25 home runs in 600 at-bats, or 300 and 41.7 per 1000.
AlternateRealityInputs Hitter() {
  AlternateRealityInputs in;
  in.StoredSeason = 1990;
  in.Durability = 6;
  in.Batting = {600, 180, 35, 4, 25, 70, 90};
  in.Era = ModernEra();
  return in;
}

TEST(AlternateRealityFormulaTest, PlayerWithoutAtBats) {
  AlternateRealityInputs in;
  in.StoredSeason = 1990;
  in.Durability = 5;
  in.Era = ModernEra();
  SeedRandom(8);
  for (int i = 0; i < 3000; ++i) {
    const AlternateRealityDraw d = DrawAlternateReality(in);
    // 200 from the strikeout chain, jittered by 25, then scaled for the small sample: none.
    ASSERT_GE(d.StrikeoutIndex, 176);
    ASSERT_LE(d.StrikeoutIndex, 224);
    // The floor of 50 and spread A, scaled by 0.99 x 0.95.
    ASSERT_LE(d.HitIndex, 130);
    ASSERT_GE(d.HitIndex, 1);
    // No games pitched: hits allowed 70..130, strikeouts pitched from 10 (may be below 0).
    ASSERT_GE(d.HitsAllowedIndex, 70);
    // 100 give or take 30, while strikeouts pitched run 24 either side of 10, from -14 to 34.
    ASSERT_LE(d.HitsAllowedIndex, 130);
    ASSERT_LE(d.StrikeoutsPitchedIndex, 34);
    ASSERT_GE(d.StrikeoutsPitchedIndex, -14);
    ASSERT_GE(d.WalksAllowedIndex, 176);
    ASSERT_LE(d.WalksAllowedIndex, 224);
    ASSERT_GE(d.Durability, 1);
    ASSERT_LE(d.Durability, 10);
  }
}

TEST(AlternateRealityFormulaTest, RegularHitterStaysNearHisRates) {
  SeedRandom(9);
  double hits = 0, homers = 0;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    const AlternateRealityDraw d = DrawAlternateReality(Hitter());
    ASSERT_LE(d.HitIndex, 130);  // 115 raw, capped at 130 before the spread
    // Single draws are spread widely, so only the mean of all the draws is held close to the raw
    // index.
    hits += d.HitIndex;
    homers += d.HomeRunIndex;
  }
  // Raw: hits 100 x 300 / 260 = 115, home runs 100 x 41.7 / 30 = 139 (x 0.99 for hits).
  EXPECT_NEAR(hits / draws, 115 * 0.99, 4);
  EXPECT_NEAR(homers / draws, 139, 6);
}

// The two inputs differ only in GamesPitched, 2 against 3, so any lasting gap between the sums
// comes from that step.
TEST(AlternateRealityFormulaTest, PitchersGetTheDurabilityBoostOnlyAboveTwoGames) {
  SeedRandom(10);
  AlternateRealityInputs twoGames = Hitter();
  twoGames.Durability = 1;
  twoGames.GamesPitched = 2;
  AlternateRealityInputs threeGames = twoGames;
  threeGames.GamesPitched = 3;
  double low = 0, high = 0;
  for (int i = 0; i < 3000; ++i) {
    low += DrawAlternateReality(twoGames).Durability;
    high += DrawAlternateReality(threeGames).Durability;
  }
  // Asks for a clear gap, not just a larger sum: if low were 6000, high would have to pass 6900.
  EXPECT_GT(high, low * 1.15);
}

TEST(AlternateRealityFormulaTest, EraRowAndSameSeed) {
  struct Case {
    int in, season;
  };
  // Seasons 1850 and 2060 both fall back to 2011, while 1876 and 2050 are kept as they are.
  for (const Case c : {Case{1850, 2011}, Case{2060, 2011}, Case{1876, 1876}, Case{2050, 2050}}) {
    EXPECT_EQ(AlternateRealityEraSeason(c.in), c.season);
  }
  EXPECT_EQ(AlternateRealityEraLeague(3), 1);
  EXPECT_EQ(AlternateRealityEraLeague(0), 1);
  EXPECT_EQ(AlternateRealityEraLeague(2), 2);

  SeedRandom(12);
  const AlternateRealityDraw a = DrawAlternateReality(Hitter());
  // Seeding again rewinds the generator; without it the second draw would carry on from where the
  // first one stopped.
  SeedRandom(12);
  EXPECT_EQ(DrawAlternateReality(Hitter()), a);
}

}  // namespace
}  // namespace zephra::store
