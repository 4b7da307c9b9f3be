/*
 * Values a pitcher's season from his park-adjusted run average, his workload and his fielding.
 * ParkAdjustedRunAverage reads the chosen stat set, while innings, starts, saves and wins come
 * from set 1. The result has the same form as the batter's model, so the caller finishes both
 * alike.
 */
#include <algorithm>
#include <cmath>

#include "ratings/value/value_inputs.h"
#include "store/basics/numbers.h"

namespace zephra::ratings {

namespace {

// The defaults describe a player without a usable pitching line: the worst run average and no
// innings per game.
struct RunAverage {
  double PerNine = 99;
  double InningsPerGame = 0;
};

// Runs allowed per nine innings in StatSet, with half the park's effect on
// the hits and home runs against him taken out.
RunAverage ParkAdjustedRunAverage(const ValueInputs& in) {
  const store::PlayerRecord& p = in.Player;
  const store::PitchingStatLine& line = p.Pitching[in.StatSet];
  if (in.Position != 1 || line.Outs <= 0) return {};
  double hits = 0, homeRuns = 0;
  int rawHits = 0, rawHomeRuns = 0;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& against = p.Against(in.StatSet, split);
    rawHits += against.H;
    rawHomeRuns += against.HR;
    hits = static_cast<double>(store::RoundHalfEven(
        hits + against.H * ParkMultiplier(in.Park.HitFactors(in.Season, split), 0.85, 1.15)));
    homeRuns = static_cast<double>(store::RoundHalfEven(
        homeRuns + against.HR * ParkMultiplier(in.Park.HomeRunFactors(in.Season, split), 0.85, 1.15)));
  }
  // With 80 runs, 200 hits adjusted to 190 and 20 home runs adjusted to 18, this gives 80 - 5 - 2
  // = 73.
  const double runs = line.R + (rawHits - hits) * -0.5 + (homeRuns - rawHomeRuns);
  RunAverage r;
  // Counting at least one run and holding the result to 1..99 keeps a scoreless line from looking
  // infinitely good.
  r.PerNine = std::clamp(std::max(runs, 1.0) * 9 / (line.Outs / 3.0), 1.0, 99.0);
  r.InningsPerGame = line.G > 0 ? line.Outs / 3.0 / line.G : 0;
  return r;
}

}  // namespace

ModelResult PitcherModel(const ValueInputs& in, double relativeBatting, double fieldingValue) {
  const store::PlayerRecord& p = in.Player;
  const store::PitchingStatLine& real = p.Pitching[1];
  const double leagueRuns = in.Era.RunsPerGame;
  const RunAverage ra = ParkAdjustedRunAverage(in);
  const double ipg = ra.InningsPerGame;
  const double innings = real.Outs / 3.0;

  ModelResult r;
  // Short outings move the rating less: the slope is 2.5 from three innings per game on, but 1.3
  // at one inning.
  const double slope = ipg < 3 ? 2.5 - (3 - ipg) * 0.6 : 2.5;
  // Against a league at 4.5, a run average of 3.6 with the full slope gives 5 + 2.5 = 7.5.
  double b = 5 - ((ra.PerNine - leagueRuns) * 5 / leagueRuns) * slope;
  // Shrinks before the bonuses below are added, so those count in full even for few innings.
  if (innings < 60) b *= innings / 60;
  if (p.Season < 1980) b += real.GS > 0.5 * real.G ? -0.1 : 0.1;
  b += 0.005 * real.CG;
  if (real.Sv > 4) b += 0.01 * real.Sv;
  if (real.W > 9) b += 0.01 * real.W;
  b += fieldingValue;
  if (p.SeasonBatting.AB > 30) b += relativeBatting / 100;
  if (real.G > 4 && b < 0.5) b = 0.5;
  // The floor at 0 also keeps the base of pow below at 1 or more.
  r.Rating = std::max(b, 0.0);

  double salary = 8 * innings + 5 * real.GS + 3 * real.Sv;
  if (p.Season < 1981 && real.CG > 0) salary *= 1 - 0.005 * real.CG;
  r.Salary = salary * std::pow(r.Rating + 1, 1.6) / 50;

  // Replaces his share of an 18-inning game, both sides counted, with his own run average. At the
  // league's average the result is 0; 6 innings per game at 3.5 against 4.5 over 200 innings give
  // about 2.96.
  r.WAR = ((ipg * ra.PerNine + (18 - ipg) * leagueRuns) / 18 - ra.PerNine) / 54 * innings * 9 /
          (leagueRuns + 4.5) * 1.2;
  return r;
}

}  // namespace zephra::ratings
