/*
 * Checks ComputeFieldingValues, which gives a player a range value and a fielding percentage at
 * each position, including those he never played. No random numbers are involved, so results are
 * compared exactly or to 1e-12. The tests cover values carried over from the position played,
 * percentages from real totals, the fallback and ceiling for few or no games, and the outfield
 * rate passed to the corners.
 */
#include <gtest/gtest.h>

#include "store/formulas/fielding_formula.h"

namespace zephra::store {
namespace {

TEST(FieldingFormulaTest, ValuesAtPositionsNeverPlayed) {
  struct Case {
    const char* name;
    // The arrays are indexed by position number from 1 to 9, and slot 0 is unused.
    std::array<int, 10> range;
    std::array<int, 10> games;
    bool outOfPosition;
    std::array<int, 10> values;
  };
  // A played position keeps its range and the others get a lower value. For the center fielder of
  // range 8 the flag decides the corners: 7 when they are allowed, 4 when not. A left fielder of
  // range 6 gets 2 in center and 4 in right.
  const Case cases[] = {
      {"shortstop of range 6", {0, 0, 0, 0, 0, 0, 6, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 150, 0, 0, 0}, false,
       {0, 0, 0, 1, 2, 2, 6, 1, 1, 1}},
      {"nobody", {}, {}, false, {}},
      {"center fielder of range 8, corners allowed", {0, 0, 0, 0, 0, 0, 0, 0, 8, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 150, 0}, true, {0, 0, 0, 0, 0, 0, 0, 7, 8, 7}},
      {"center fielder of range 8, corners not allowed", {0, 0, 0, 0, 0, 0, 0, 0, 8, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 150, 0}, false, {0, 0, 0, 0, 0, 0, 0, 4, 8, 4}},
      {"left fielder of range 6, corners allowed", {0, 0, 0, 0, 0, 0, 0, 6, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 150, 0, 0}, true, {0, 0, 0, 0, 0, 0, 0, 6, 2, 4}},
      {"second baseman of range 5", {0, 0, 0, 0, 5, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 150, 0, 0, 0, 0, 0}, false,
       {0, 0, 0, 1, 5, 2, 2, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    FieldingInputs in;
    in.Range = c.range;
    in.Games = c.games;
    in.OutfieldersOutOfPosition = c.outOfPosition;
    const FieldingByPosition out = ComputeFieldingValues(in);
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(out.Value[p], c.values[p]) << c.name << " at " << p;
  }
}

TEST(FieldingFormulaTest, Percentages) {
  FieldingInputs catcher;
  catcher.Range[2] = 5;
  catcher.Games[2] = 140;
  catcher.Putouts[2] = 900;
  catcher.Assists[2] = 60;
  catcher.Errors[2] = 8;
  // Putouts plus assists over all chances: (900 + 60) / (900 + 60 + 8).
  EXPECT_NEAR(ComputeFieldingValues(catcher).Pct[2], 960.0 / 968, 1e-12);

  const FieldingByPosition nobody = ComputeFieldingValues(FieldingInputs{});
  for (int p = 1; p <= 9; ++p) {
    EXPECT_GE(nobody.Pct[p], .751) << p;
    EXPECT_LE(nobody.Pct[p], 1.0) << p;
  }
  // A player with no games is held at the expected percentage (.97 x .99 of the base).
  EXPECT_NEAR(nobody.Pct[1], .951 * .97 * .99, 1e-12);
  // The catcher has a further .051 taken off after the two factors, giving about .902.
  EXPECT_NEAR(nobody.Pct[2], .992 * .97 * .99 - .051, 1e-12);

  // 30 errors per 1000 at-bats lower every base by 1 %.
  FieldingInputs errorEra;
  // The era's 1 % cut applies on top of the two factors for a player with no games, hence three
  // factors after the base.
  errorEra.EraErrorsPer1000 = 30;
  EXPECT_NEAR(ComputeFieldingValues(errorEra).Pct[1], .951 * .99 * .97 * .99, 1e-12);

  // A perfect few games are held to the few-games ceiling.
  struct Case {
    int position, games;
    double ceiling;
  };
  // The ceiling rises with games. At second base 5 games give .984 - .011 + .011 x 3 / 8 = .9771,
  // and at third base 15 games give .952 + .01575 = .96775. By 40 games at first base a perfect
  // record stands.
  for (const Case c : {Case{6, 1, .973 - 1.5 * .015}, Case{8, 1, .989 - .0075}, Case{4, 5, .984 - .011 + .011 * 3 / 8},
                       Case{5, 15, .952 + 1.5 * .021 * 15 / 30}, Case{9, 25, .991}, Case{3, 40, 1}}) {
    FieldingInputs in;
    in.Games[c.position] = c.games;
    // Putouts with no errors make the raw percentage 1, so any lower result is the ceiling itself.
    in.Putouts[c.position] = 10 * c.games;
    const double pct = ComputeFieldingValues(in).Pct[c.position];
    EXPECT_NEAR(pct, std::min(c.ceiling, 1.0), 1e-12) << c.position << " " << c.games;
  }
}

TEST(FieldingFormulaTest, OutfieldRateCarriesToCornersNotPlayed) {
  FieldingInputs in;
  in.Range[8] = 7;
  in.Games[8] = 100;
  in.Putouts[8] = 280;
  in.Assists[8] = 10;
  in.Errors[8] = 10;
  in.OutfieldersOutOfPosition = true;
  const FieldingByPosition out = ComputeFieldingValues(in);
  EXPECT_NEAR(out.Pct[8], 290.0 / 300, 1e-12);
  // The corners have no games, so they take the center field rate times 0.98: .9667 becomes about
  // .9473.
  EXPECT_NEAR(out.Pct[7], 290.0 / 300 * 0.98, 1e-12);
  EXPECT_NEAR(out.Pct[9], 290.0 / 300 * 0.98, 1e-12);
}

}  // namespace
}  // namespace zephra::store
