/*
 * Gives a player a range value and a fielding percentage at positions 1 to 9, including those he
 * never played. ComputeFieldingValues takes the range from his own rating, an estimate from other
 * positions or his best outfield spot, and the percentage from his chances, held between floors
 * built on ExpectedPct and the cap of PctCeiling. A last pass settles the outfield ranges again.
 * Nothing is kept between calls.
 */
#include "store/formulas/fielding_formula.h"

#include <algorithm>

#include "store/basics/numbers.h"

namespace zephra::store {

namespace {

// The league-wide fielding percentage of each position, and how far a few
// games there may move a player's ceiling from it.
constexpr std::array<double, 10> kBasePct = {0, .951, .992, .993, .984, .952, .973, .985, .989, .984};
constexpr std::array<double, 10> kFewGames = {0, .021, .005, .005, .011, .021, .015, .005, .005, .005};

int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

bool IsOutfield(int p) { return p >= 7 && p <= 9; }

// The best outfield range: among 7, 8, 9 the highest (a later one only when
// strictly higher); 0 when all three are 0.
int BestOutfieldPosition(const std::array<int, 10>& range) {
  int best = 0;
  for (int p = 7; p <= 9; ++p) {
    if (range[p] > (best == 0 ? 0 : range[best])) best = p;
  }
  return best;
}

// A value at a position he never played, from the positions he did.
int EstimateFromOtherPositions(int p, const std::array<int, 10>& r) {
  // The first nonzero source wins, so the order of the tests is the order of preference. A
  // shortstop range of 6 gives Rounded(2.1) = 2 at second base, and third base is not looked at.
  const int infieldFallback = r[4] + r[6] >= 1 ? 1 : 0;
  switch (p) {
    case 3:
      return r[4] >= 2 || r[6] >= 2 ? 1 : 0;
    case 4:
      return r[6] != 0 ? Rounded(r[6] * 0.35) : Rounded(r[5] * 0.25);
    case 5:
      return r[6] != 0 ? Rounded(r[6] * 0.3) : Rounded(r[4] * 0.3);
    case 6:
      return r[4] != 0 ? Rounded(r[4] * 0.35) : Rounded(r[5] * 0.3);
    case 7:
      if (r[8] != 0) return Rounded(r[8] * 0.5);
      if (r[9] != 0) return Rounded(r[9] * 0.5);
      return infieldFallback;
    case 8:
      if (r[7] != 0) return Rounded(r[7] * 0.25);
      if (r[9] != 0) return Rounded(r[9] * 0.25);
      return infieldFallback;
    case 9:
      if (r[8] != 0) return Rounded(r[8] * 0.5);
      if (r[7] != 0) return Rounded(r[7] * 0.5);
      return infieldFallback;
    default:
      return 0;
  }
}

// The range an outfielder carries from his best outfield spot to another.
int CarriedOutfieldRange(int p, int best, const std::array<int, 10>& r) {
  // From a best range of 5, center to a corner gives 4, corner to corner 3, and corner to center
  // 1. A best corner asked for itself would lose 2 as well, but the caller puts the stored range
  // back.
  int value = r[best];
  if (best == 8 && (p == 7 || p == 9)) value -= 1;
  if ((best == 7 || best == 9) && p == 8) value -= 4;
  if ((best == 7 || best == 9) && (p == 7 || p == 9)) value -= 2;
  return std::max(value, 1);
}

double ExpectedPct(int p, double eraBase, const std::array<int, 10>& g) {
  // The deductions add up. A shortstop with no infield games and an era factor of 1 starts at .973
  // * .97 * .99 = .934 and loses .025 twice, ending near .884.
  double e = eraBase * 0.97;
  if (g[p] == 0) e *= 0.99;
  const bool noMiddleInfield = g[4] == 0 && g[5] == 0 && g[6] == 0;
  const bool noInfield = g[3] == 0 && noMiddleInfield;
  if (p == 2 && g[2] == 0) e -= 0.051;
  if (p >= 4 && p <= 6) {
    if (g[3] < 4 && noMiddleInfield) e -= 0.025;
    if (p == 5 && noMiddleInfield) e -= 0.015;
    if (p == 6 && g[4] == 0 && g[6] == 0) e -= 0.025;
    if (p == 4 && g[4] == 0 && g[6] == 0) e -= 0.015;
  }
  if (IsOutfield(p) && g[7] == 0 && g[8] == 0 && g[9] == 0) {
    e -= 0.025;
    if (noInfield) e -= 0.025;
  }
  if (p == 3 && noInfield) e -= 0.025;
  return e;
}

// With few games at a position his percentage there is held near the base.
double PctCeiling(int p, double eraBase, int games) {
  // For a shortstop with a base of .973 the cap is .9505 after one game, .958 after two, .9805
  // after ten and .991 from 21 to 30. The order of the tests leaves 10 to 20 games for the last
  // formula.
  if (games <= 0 || games >= 31) return 1;
  const double a = kFewGames[p];
  const bool outfield = IsOutfield(p);
  if (games >= 21) return .991;
  if (games == 1) return outfield ? eraBase - 0.0075 : eraBase - 1.5 * a;
  if (games <= 9) return eraBase - a + a * (games - 2) / 8;
  return outfield ? eraBase + 0.0075 * games / 30 : eraBase + 1.5 * a * games / 30;
}

}  // namespace

FieldingByPosition ComputeFieldingValues(const FieldingInputs& in) {
  FieldingByPosition out;
  const auto& r = in.Range;
  const auto& g = in.Games;
  const int best = BestOutfieldPosition(r);
  const bool anyOutfieldRange = r[7] != 0 || r[8] != 0 || r[9] != 0;
  const double eraFactor = in.EraErrorsPer1000 >= 20 ? 1 - 0.001 * (in.EraErrorsPer1000 - 20) : 1;
  const int outfieldChances = in.Putouts[7] + in.Putouts[8] + in.Putouts[9] + in.Assists[7] + in.Assists[8] +
                              in.Assists[9] + in.Errors[7] + in.Errors[8] + in.Errors[9];
  const double outfieldRate = static_cast<double>(in.Putouts[7] + in.Putouts[8] + in.Putouts[9] + in.Assists[7] +
                                                  in.Assists[8] + in.Assists[9]) /
                              std::max(outfieldChances, 1);

  for (int p = 1; p <= 9; ++p) {
    int value = r[p];
    if (g[p] == 0) value = EstimateFromOtherPositions(p, r);
    if (IsOutfield(p) && in.OutfieldersOutOfPosition && p != in.CurrentPosition && r[p] == 0 && best != 0 &&
        anyOutfieldRange) {
      value = CarriedOutfieldRange(p, best, r);
    }
    out.Value[p] = std::max(value, r[p]);

    const double base = kBasePct[p] * eraFactor;
    const double e = ExpectedPct(p, base, g);
    const double ceiling = PctCeiling(p, base, g[p]);
    // With at least 5 as the divisor a tiny sample cannot look perfect: one clean putout gives
    // .200, which the floors below then raise.
    const int chances = std::max(in.Putouts[p] + in.Assists[p] + in.Errors[p], 5);
    double f = static_cast<double>(in.Putouts[p] + in.Assists[p]) / chances;
    if (IsOutfield(p) && in.OutfieldersOutOfPosition && g[p] == 0) f = outfieldRate * (p == 8 ? 0.96 : 0.98);
    // The floors loosen as games grow. With e at .944 they are .944 under 10 games, .850 under 50
    // and .755 under 150. The cap comes after them and so wins.
    if (g[p] < 10 && f < e) f = e;
    if (g[p] < 50 && f < 0.9 * e) f = 0.9 * e;
    if (g[p] < 150 && f < 0.8 * e) f = 0.8 * e;
    f = std::max(f, .751);
    f = std::min({f, ceiling, 1.0});
    out.Pct[p] = f;
  }

  // Replaces the loop's outfield values once he has outfield games: a stored range stands as it
  // is, and other spots get the carried one. With 8 in center and 2 in left but no games in left,
  // the loop gives left 4 and this pass sets it back to 2.
  if (best != 0 && in.OutfieldersOutOfPosition && (g[7] > 0 || g[8] > 0 || g[9] > 0)) {
    for (int p = 7; p <= 9; ++p) {
      out.Value[p] = std::max(CarriedOutfieldRange(p, best, r), r[p]);
      if (r[p] != 0) out.Value[p] = r[p];
    }
  }
  return out;
}

}  // namespace zephra::store
