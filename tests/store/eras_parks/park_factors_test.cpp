/*
 * Checks CalcParkYearFactors, which takes its park, season and league from Norms() and puts runs
 * per game back there: NormWeightedResult for the league alone, NormResults 1 and 2 by batter
 * hand, and NormResults 3 as their mix. The fixture fills one league row, neutral factors for park
 * 1 and a matching season and league. Each test then sets the park or spoils one input before it
 * makes the call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "store/eras_parks/park_factors.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

void SetFactors(ParkRecord& park, int season, std::uint8_t value) {
  for (int hand = 1; hand <= 2; ++hand) {
    park.HitFactors(season, hand) = value;
    park.DoubleFactors(season, hand) = value;
    park.TripleFactors(season, hand) = value;
    park.HomeRunFactors(season, hand) = value;
  }
}

// The worked example's league: 260 hits, 45 doubles, 5 triples, 28 home
// runs, 90 walks, 8 hit batsmen, 10 sacrifice hits, 8 sacrifice flies,
// 20 stolen bases and 22 double plays per 1000 at-bats.
void SetExampleRow(EraRecord& row) {
  row.HitsRate = 260;
  row.DoublesRate = 45;
  row.TriplesRate = 5;
  row.HomeRunRate = 28;
  row.WalkRate = 90;
  row.HitByPitchRate = 8;
  row.SacrificeHitRate = 10;
  row.SacrificeFlyRate = 8;
  row.StolenBaseRate = 20;
  row.DoublePlayRate = 22;
}

class ParkFactorsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetExampleRow(EraTable(3, 1990));
    // The row, these factors and the norm settings below must name the same season, 1990, and the
    // same league, 3, or the tests would compute from a row that was not filled.
    SetFactors(Parks(1), 1990, 100);
    Norms().NormYear = 1990;
    Norms().NormLeague = 3;
  }
};

TEST_F(ParkFactorsTest, RunsPerGameFollowTheParkAndTheEra) {
  struct Case {
    const char* what;
    std::uint8_t hits;
    std::uint8_t homeRuns;
    double left;
    double right;
  };
  // Hits at 120 for left-handed batters multiply the hits term by 1.1:
  // A = 352, C = 352 x 535.206 - 0.32, R = 5.69 for hand 1 only.
  const Case cases[] = {
      {"neutral factors", 100, 100, 5.3, 5.3},
      {"more hits against left-handers", 120, 100, 5.7, 5.3},
      {"fewer home runs", 100, 60, 5.1, 5.1},
  };
  for (const Case& c : cases) {
    ParkRecord& park = Parks(42);
    // Supplies the factors a case does not set: doubles, triples and hits by right-handers.
    SetFactors(park, 1990, 100);
    park.HitFactors(1990, 1) = c.hits;
    park.HomeRunFactors(1990, 1) = c.homeRuns;
    park.HomeRunFactors(1990, 2) = c.homeRuns;
    Norms().NormPark = 42;
    CalcParkYearFactors();
    // Stays at 5.3 in each case, because this result does not follow the factors of park 42.
    EXPECT_DOUBLE_EQ(Norms().NormWeightedResult, 5.3) << c.what;
    EXPECT_DOUBLE_EQ(Norms().NormResults[1], c.left) << c.what;
    EXPECT_DOUBLE_EQ(Norms().NormResults[2], c.right) << c.what;
    // Hand 2 counts twice: 5.7 and 5.3 give (5.7 + 10.6) / 3, about 5.43.
    EXPECT_DOUBLE_EQ(Norms().NormResults[3], (c.left + 2 * c.right) / 3) << c.what;
  }
}

TEST_F(ParkFactorsTest, AnEmptyEraRowGivesTheFloorOfTwoRuns) {
  // The fixture fills no row for league 4.
  Norms().NormLeague = 4;
  Norms().NormPark = 1;
  CalcParkYearFactors();
  EXPECT_EQ(Norms().NormWeightedResult, 2);
  EXPECT_EQ(Norms().NormResults[1], 2);
  EXPECT_EQ(Norms().NormResults[2], 2);
}

TEST_F(ParkFactorsTest, OutsideSeasonsParksAndLeaguesGiveNoResult) {
  struct Case {
    int park;
    int year;
    int league;
  };
  for (const Case c : {Case{42, 2051, 3}, Case{42, 1875, 3}, Case{0, 1990, 3}, Case{1001, 1990, 3},
                       Case{42, 1990, 21}, Case{42, 1990, 0}}) {
    // Starting from 9.9 tells a result that was left alone from one that was computed or cleared.
    Norms().NormWeightedResult = 9.9;
    Norms().NormResults[1] = 9.9;
    Norms().NormPark = c.park;
    Norms().NormYear = c.year;
    Norms().NormLeague = c.league;
    CalcParkYearFactors();
    // A park number outside the table still gives the league's 5.3 and clears only the result by
    // hand. A season or league outside its range leaves the weighted 9.9 in place.
    const bool neutralComputed = c.year == 1990 && c.league == 3;
    EXPECT_EQ(Norms().NormWeightedResult, neutralComputed ? 5.3 : 9.9) << c.park << " " << c.year << " " << c.league;
    EXPECT_EQ(Norms().NormResults[1], 0) << c.park << " " << c.year << " " << c.league;
  }
}

TEST_F(ParkFactorsTest, AnEraRowWithoutANumberLeavesTheResults) {
  // NaN carries through the arithmetic, so the row yields no number to store.
  EraTable(3, 1990).HitsRate = std::numeric_limits<double>::quiet_NaN();
  Norms().NormWeightedResult = 4.4;
  Norms().NormPark = 1;
  CalcParkYearFactors();
  EXPECT_EQ(Norms().NormWeightedResult, 4.4);
  EXPECT_EQ(Norms().NormResults[3], 0);
}

}  // namespace
}  // namespace zephra::store
