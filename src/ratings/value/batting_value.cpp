/*
 * Reduces a season's batting to one number relative to the league, then turns it with the fielding
 * value into a batter's rating, salary and WAR. RelativeBatting runs first and its result is
 * passed to the model. Nothing is stored here, but BatterModel reads NotFieldGames, so the primary
 * position must have been found before. The salary it returns is not yet scaled for season length
 * or edition.
 */
#include <cmath>

#include "ratings/value/position_tables.h"
#include "ratings/value/value_inputs.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"

namespace zephra::ratings {

using store::BattingStatLine;
using store::PlayerRecord;
using store::RoundHalfEven;

namespace {

// Hand picks the column of the park's factor table; Low and High go to ParkMultiplier along with
// the factor.
struct ParkHand {
  int Hand = 1;
  double Low = 0;
  double High = 0;
};

// A batter who bats from one side meets the park from that side on both
// split lines; a switch hitter from the side each split line stands for.
ParkHand HandFor(const PlayerRecord& p, int split) {
  const char bats = p.Bats.Raw()[0];
  if (bats == 'L') return {1, 0.85, 1.15};
  if (bats == 'R') return {2, 0.85, 1.15};
  // Any letter other than L or R lands here and is treated as a switch hitter.
  return {split, 0.8, 1.2};
}

}  // namespace

double RelativeBatting(const ValueInputs& in) {
  const PlayerRecord& p = in.Player;
  const store::EraRecord& era = in.Era;
  const store::ParkRecord& park = in.Park;
  double atBats = 0, walks = 0, hitByPitch = 0, sacrificeFlies = 0;
  double hits = 0, doubles = 0, triples = 0, homeRuns = 0;
  for (int split = 1; split <= 2; ++split) {
    const BattingStatLine& line = p.Batting(in.StatSet, split);
    atBats += line.AB;
    walks += line.BB - line.IBB;
    hitByPitch += line.HBP;
    sacrificeFlies += line.SF;
    const ParkHand h = HandFor(p, split);
    // The running total goes in and comes out rounded, so the second split line is added to an
    // already rounded sum. Changing the order or rounding once at the end can shift a count by
    // one.
    const auto adjusted = [&](double sum, int count, const store::HandFactors& factors) {
      return static_cast<double>(
          RoundHalfEven(sum + count * ParkMultiplier(factors(in.Season, h.Hand), h.Low, h.High)));
    };
    hits = adjusted(hits, line.H, park.HitFactors);
    doubles = adjusted(doubles, line.Doubles, park.DoubleFactors);
    triples = adjusted(triples, line.Triples, park.TripleFactors);
    homeRuns = adjusted(homeRuns, line.HR, park.HomeRunFactors);
  }
  if (in.DesignatedHitter) {
    for (double* sum : {&hits, &doubles, &triples, &homeRuns, &walks, &hitByPitch}) {
      *sum = static_cast<double>(RoundHalfEven(*sum * 1.05));
    }
  }
  double plateAppearances = atBats + hitByPitch + walks + sacrificeFlies;
  if (plateAppearances == 0) plateAppearances = 1;

  double steals = p.BattingExtra[in.StatSet].SB;
  double caught = p.BattingExtra[in.StatSet].CS;
  // Steals are restated at the level of league 1 in 2000. A season with no steal rate keeps its
  // raw counts, which also avoids dividing by zero.
  if (era.StolenBaseRate > 0) {
    const double toReference = store::EraTable(1, 2000).StolenBaseRate / era.StolenBaseRate;
    steals *= toReference;
    caught *= toReference;
  }

  // A BaseRun of 6.5 is neutral; 9 gives 0.025, so singles rise by 2.5%, doubles by 1.25% and
  // triples by 0.5%.
  const double running = 0.01 * (p.BaseRun - 6.5);
  // Must come before doubles and triples are scaled below, since it subtracts the unscaled counts
  // from the hits.
  const double singles = (hits - doubles - triples - homeRuns) * (1 + running);
  doubles = static_cast<double>(RoundHalfEven(doubles * (1 + 0.5 * running)));
  triples = static_cast<double>(RoundHalfEven(triples * (1 + 0.2 * running)));

  const EventWeights& w = in.Weights;
  // The 0.1 in the divisor keeps it above zero for a player who never batted.
  double woba = (w.Walk * walks + w.HitByPitch * hitByPitch + w.Single * singles + w.Double * doubles +
                 w.Triple * triples + w.HomeRun * homeRuns + 0.25 * steals - 0.5 * caught) /
                (atBats + walks + hitByPitch + sacrificeFlies + 0.1);
  // With 162 games, 40 plate appearances give a factor of 0.2 + 0.7 * 40 / 162, about 0.37; from
  // 81 on nothing is taken off.
  if (plateAppearances < 0.5 * era.SeasonGames) woba *= 0.2 + 0.7 * plateAppearances / era.SeasonGames;
  if (plateAppearances < 5) woba = 0;
  return woba / in.LeagueWoba;
}

ModelResult BatterModel(const ValueInputs& in, double relativeBatting, double fieldingValue) {
  const PlayerRecord& p = in.Player;
  const BattingStatLine& totals = p.SeasonBatting;
  const double rb = relativeBatting;
  ModelResult r;
  // A league-average batter with neutral fielding gets 5, which the caller turns into 50. The test
  // on rb keeps pow away from a negative base, which would give NaN; caught stealing can push rb
  // below zero.
  r.Rating = std::max(0.0, 5 * (rb > 0 ? std::pow(rb, 2.5) : rb) + 1.5 * fieldingValue);

  double positional = 0;
  // Pitching is left out because its adjustment is 0. A full 162 games at catcher add 12.5, and 81
  // at shortstop add 3.75.
  for (int position = 2; position <= 9; ++position) {
    const int games = p.Fielding(position, in.StatSet).G;
    if (games > 0) positional += games / 162.0 * WeightsAt(position).RunsPer162;
  }
  if (in.NotFieldGames > 0) positional += in.NotFieldGames / 162.0 * WeightsAt(kNotFielding).RunsPer162;

  const double counted = totals.AB + totals.BB + totals.SF - totals.IBB;
  // 600 counted chances, a rating of 5 and no positional adjustment give 0.75 * 600 * 2 = 900.
  r.Salary = 0.75 * counted * (1 + std::pow(r.Rating / 5, 1.6)) * (1 + positional / 150);
  if (counted < 200) r.Salary *= counted / 200;

  const double outsMade = totals.AB + totals.BB - totals.H - totals.IBB;
  const double perOut = rb > 0 ? std::pow(rb, 1.3) * in.LeagueWoba : 1;
  // Replacement level bats at 0.823 of the league average.
  const double battingRuns = outsMade * perOut + 1.1 * fieldingValue - outsMade * in.LeagueWoba * 0.823;
  r.WAR = battingRuns / in.RunsPerWin * (1 + positional / 100) * (in.Era.RunsPerGame + 4.5) / 9;

  const store::PitchingStatLine& pitched = p.Pitching[in.StatSet];
  // From 20 innings on, his results are also scaled by his pitching: a league-average run average
  // over 300 outs leaves them unchanged.
  if (pitched.Outs > 59) {
    double runAverage = pitched.R * 9 / (pitched.Outs / 3.0);
    if (runAverage == 0) runAverage = 3;
    const double share = in.Era.RunsPerGame / runAverage * p.Pitching[1].Outs / 300;
    r.Rating *= share;
    r.WAR *= share;
    r.Salary *= share;
  }
  r.WAR = LimitBatterWAR(r.WAR);
  return r;
}

}  // namespace zephra::ratings
