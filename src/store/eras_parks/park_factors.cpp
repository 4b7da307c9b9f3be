/*
 * Estimates the runs per game a league season would give in a park, from the season's rates and
 * the park's factors for each hand. Year, league and park are read from the shared norms and the
 * results go back there; the neutral park is worked out before the chosen one.
 */
#include "store/eras_parks/park_factors.h"

#include <cmath>

#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::store {

namespace {

// A park factor applied at half strength.
double HalfStrength(std::uint8_t factor) { return (factor + 100.0) / 200.0; }

// Guards the era row and factor lookups, so it has to pass before BothHands is called.
bool InsideTables(const ParkFactorNorms& norms) {
  return norms.NormYear >= kFirstFactorSeason && norms.NormYear <= kLastFactorSeason && norms.NormLeague >= 1 &&
         norms.NormLeague <= kEraLeagues;
}

// Runs per game of a park for both hands; false when either gives no number.
bool BothHands(const ParkFactorNorms& norms, int park, double& left, double& right) {
  const EraRecord& era = EraTable(norms.NormLeague, norms.NormYear);
  return ParkRunsPerGame(era, Parks(park), norms.NormYear, 1, left) &&
         ParkRunsPerGame(era, Parks(park), norms.NormYear, 2, right);
}

}  // namespace

bool ParkRunsPerGame(const EraRecord& e, const ParkRecord& park, int season, int hand, double& runs) {
  // At half strength a factor of 120 multiplies by 1.1, and 100 changes nothing.
  const double hits = HalfStrength(park.HitFactors(season, hand));
  const double doubles = HalfStrength(park.DoubleFactors(season, hand));
  const double triples = HalfStrength(park.TripleFactors(season, hand));
  const double homeRuns = HalfStrength(park.HomeRunFactors(season, hand));

  const double onBase = hits * e.HitsRate + e.WalkRate + e.HitByPitchRate - 0.5 * e.StolenBaseRate - e.DoublePlayRate;
  const double bases = 1.125 * e.HitsRate + doubles * 1.69 * e.DoublesRate + triples * 3.02 * e.TriplesRate +
                       homeRuns * 3.73 * e.HomeRunRate;
  const double created =
      onBase * (bases + 0.29 * (e.WalkRate + e.HitByPitchRate) +
                0.492 * (e.SacrificeHitRate + e.SacrificeFlyRate + e.StolenBaseRate)) -
      0.04 * e.SacrificeFlyRate;
  double plateAppearances = 1000 + e.WalkRate + e.HitByPitchRate + e.SacrificeHitRate + e.SacrificeFlyRate;
  if (plateAppearances < 1) plateAppearances = 1;
  // With 260 hits and no steals or double plays this is 740 / 26, about 28.5; the floor of 1 keeps
  // the division below from a zero or negative divisor.
  double games = (1000 - e.HitsRate + 0.5 * e.StolenBaseRate + e.DoublePlayRate) / 26;
  if (games < 1) games = 1;

  double result = created / plateAppearances / games;
  // On failure the caller's runs value stays untouched.
  if (!std::isfinite(result)) return false;
  if (result > 0 && result < 100) result = Val(FormatNumber(result, "###0.0"));
  // Low and negative estimates are raised to 2, so 1.4 is returned as 2.
  runs = result < 2 ? 2 : result;
  return true;
}

void CalcNeutralRunsPerGame() {
  ParkFactorNorms& norms = Norms();
  if (!InsideTables(norms)) return;
  double left = 0;
  double right = 0;
  // Hand 2 counts double: 4.2 and 4.8 give (4.2 + 9.6) / 3 = 4.6.
  if (BothHands(norms, kNeutralPark, left, right)) norms.NormWeightedResult = (left + 2 * right) / 3;
}

void CalcParkYearFactors() {
  CalcNeutralRunsPerGame();
  ParkFactorNorms& norms = Norms();
  // Cleared before the checks, so an early return leaves no results from a previous park.
  norms.NormResults = {};
  if (!IsParkNumber(norms.NormPark) || !InsideTables(norms)) return;
  double left = 0;
  double right = 0;
  if (!BothHands(norms, norms.NormPark, left, right)) return;
  norms.NormResults[1] = left;
  norms.NormResults[2] = right;
  norms.NormResults[3] = (left + 2 * right) / 3;
}

}  // namespace zephra::store
