/*
 * Turns one pitcher's season line into weights for starting, closing, long relief, setup and
 * mop-up work. The order matters because later weights use earlier ones: the starter and closer
 * weights are taken off his games and innings, what remains decides long relief, and long relief
 * is taken off the setup base. The step tables supply factors, and the usage formulas end with a
 * scaling for season length that the quality formulas skip.
 */
#include "manager/pitcher_role_weights.h"

#include <algorithm>
#include <cmath>

#include "manager/depth_ranking.h"
#include "store/basics/numbers.h"

namespace zephra::manager {

namespace {

// A factor chosen by the first step whose limit the value lies above (or
// below); `otherwise` past the last step.
struct Step {
  double limit;
  double factor;
};

// The first match wins, so a table must run from its highest limit down. The test is strict: team
// season 1969 fails its own step and gets 0.7, while 1970 gets 1.
template <std::size_t N>
double FactorAbove(const Step (&steps)[N], double value, double otherwise) {
  for (const Step& step : steps) {
    if (value > step.limit) return step.factor;
  }
  return otherwise;
}

// Tables for this one must run from the lowest limit up. Four starts are not below 4, so they take
// the 0.5 of the step for 6.
template <std::size_t N>
double FactorBelow(const Step (&steps)[N], double value, double otherwise) {
  for (const Step& step : steps) {
    if (value < step.limit) return step.factor;
  }
  return otherwise;
}

// By team season: saves count less from the years when closers were rarer.
constexpr Step kSaveSeasonSteps[] = {{1969, 1}, {1959, 0.7}, {1949, 0.6}, {1939, 0.5}};
// By innings per game: a pitcher used for long outings is less of a closer.
constexpr Step kOutingLengthSteps[] = {{2.7, 0.5}, {2.2, 0.6}, {1.8, 0.7}, {1.2, 0.8}};
// By innings per outing out of the bullpen.
constexpr Step kLongReliefSteps[] = {{3.1, 0.9}, {2.7, 0.8}, {1.9, 0.7}, {1.7, 0.5}, {1.5, 0.2}, {1.1, 0.1}};
constexpr Step kSetupSteps[] = {{1, 1}, {1.5, 0.9}, {2, 0.8}, {2.5, 0.7}};

// By starts, and by the share of his games that he started: few starts
// count less.
constexpr Step kStartCountSteps[] = {{4, 0.2}, {6, 0.5}, {10, 0.8}};
constexpr Step kStartShareSteps[] = {{0.1, 0.2}, {0.2, 0.5}, {0.3, 0.8}};

// A run average of 3 gives 1 + 30 * 5 = 151; six innings a game raise it to 181.2, and 0.3 of that
// is about 54. The floor of 1 keeps anyone with a start in the ranking.
int QualityStarterWeight(double g, double gs, double inningsPerGame, double runAverage) {
  double q = 1 + 30 * (8 - runAverage);
  if (inningsPerGame >= 5) q = q * inningsPerGame / 5;
  q *= FactorBelow(kStartCountSteps, gs, 1);
  q *= FactorBelow(kStartShareSteps, gs / (g + 0.01), 1);
  q = std::max(q * 0.3, 1.0);
  return store::ClampToByte(store::Int(q + 0.5));
}

}  // namespace

PitcherRoleWeights WeighPitcherRoles(const PitcherFacts& p, double handShare, bool quality, int teamSeason) {
  const double u = handShare;
  const double g = p.Games;
  const double gs = p.Starts;
  const double sv = p.Saves;
  const double ip = p.Outs / 3.0;
  const double inningsPerGame = std::min(ip / (g + 0.01), 8.0);
  // The 0.01 avoids a division by zero. Without outs the clamp decides: 1 with no earned runs, 8
  // with some.
  const double runAverage = std::clamp(p.EarnedRuns * 9 / (ip + 0.01), 1.0, 8.0);
  PitcherRoleWeights w;

  if (gs > 0) {
    w.Starter = quality ? QualityStarterWeight(g, gs, inningsPerGame, runAverage) : ByteWeight(gs + 0.6 * ip / (g + 1));
  }

  double closer = sv * FactorAbove(kSaveSeasonSteps, teamSeason, 0.4) * FactorAbove(kOutingLengthSteps, inningsPerGame, 1);
  // Ten saves in 1955 at 2 innings a game give 10 * 0.6 * 0.7 = 4.2, under half his saves, so the
  // run average decides instead: 3 gives 1, 1.5 gives 8.
  if (sv > 0 && closer < 0.5 * sv) closer = std::pow(3 / runAverage, 3);
  if (quality && sv > 2) closer = (10 - runAverage) * 2;
  const double saveBoost = sv > 9 ? 1.5 : 1;
  w.CloserVsLeft = ByteWeight(std::min(closer * u * saveBoost, 200.0));
  w.CloserVsRight = ByteWeight(std::min(closer * (1 - u) * saveBoost, 200.0));
  if (sv > 0) {
    const double reliefGames = g - gs;
    const int extra = reliefGames >= 20 ? 2 : reliefGames >= 10 ? 1 : 0;
    w.CloserVsLeft += extra;
    w.CloserVsRight += extra;
    // When either side is below 2, both are overwritten, not just the low one, so his own throwing
    // side leads 2 to 1.
    if (w.CloserVsLeft < 2 || w.CloserVsRight < 2) {
      if (p.Throws == 'L') {
        w.CloserVsLeft = 2;
        w.CloserVsRight = 1;
      } else if (p.Throws == 'R') {
        w.CloserVsLeft = 1;
        w.CloserVsRight = 2;
      }
    }
  }
  const double closers = w.CloserVsLeft + w.CloserVsRight;

  double spare = g - closers - gs;
  const double outings = std::max(g - w.Starter - closers, 1.0);
  // Counts 6.5 innings for each point of starter weight and 1.1 for each closer point; the rest is
  // spread over the remaining outings, at least one.
  const double inningsPerOuting = (ip - 6.5 * w.Starter - 1.1 * closers) / outings;
  if (gs >= 0.9 * g || spare < 0) spare = 0;
  w.LongRelief = ByteWeight(spare * FactorAbove(kLongReliefSteps, inningsPerOuting, 0.05));
  if (gs == 0) {
    w.LongRelief = ByteWeight(w.LongRelief * 0.25);
  } else if (g >= 20) {
    const double startShare = gs / (g + 1);
    if (startShare >= 0.1 && startShare <= 0.25) {
      w.LongRelief = ByteWeight(w.LongRelief * 6.0);
    } else if (startShare > 0.25 && startShare <= 0.5) {
      w.LongRelief = ByteWeight(w.LongRelief * 3.0);
    }
  }

  // Uses the unsplit `closer`, not the two rounded weights, and keeps at least a quarter of his
  // other relief games.
  const double setupBase = std::max(spare - w.LongRelief, 0.25 * ((g - gs) - closer));
  double t = FactorBelow(kSetupSteps, inningsPerOuting, 0.6);
  if (quality) t += (4 - runAverage) * 0.05;
  w.SetupVsLeft = ByteWeight(setupBase * t * u);
  w.SetupVsRight = ByteWeight(setupBase * t * (1 - u));

  double mopUp = g - gs;
  const double startShare = gs / (g + 1);
  if (startShare > 0.5) {
    mopUp = 0;
  } else if (startShare > 0.25) {
    mopUp *= 0.25;
  } else if (inningsPerOuting > 2) {
    mopUp *= 3;
  } else if (inningsPerOuting > 1.5) {
    mopUp *= 2;
  }
  const double era = std::min(p.EarnedRunAverage, 7.0);
  // An average of 4.5 changes nothing, 3.0 leaves 0.44 of the games and the cap of 7 gives 2.42
  // times as many.
  mopUp = mopUp * era / 4.5 * era / 4.5;
  mopUp = std::min(mopUp, g);
  if (gs > 0.75 * g || sv > 0.2 * g) mopUp = 0;
  w.MopUp = ByteWeight(std::min(mopUp, 99.0));

  // Usage weights grow with games played, so an 81-game season doubles them. Cutting to 80 first
  // keeps the largest result at 80 * 3 = 240, inside a byte.
  if (!quality) {
    // Scaled to a 162-game season; a season length not known counts as 162.
    const double k = p.SeasonGames > 0 ? std::min(162.0 / p.SeasonGames, 3.0) : 1.0;
    for (int* weight : {&w.CloserVsLeft, &w.CloserVsRight, &w.SetupVsLeft, &w.SetupVsRight, &w.Starter,
                        &w.LongRelief, &w.MopUp}) {
      *weight = ByteWeight(std::min(*weight, 80) * k);
    }
  }
  return w;
}

}  // namespace zephra::manager
