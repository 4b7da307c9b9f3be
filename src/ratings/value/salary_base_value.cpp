/*
 * Estimates a salary from runs created, apart from the rating models, for FinalSalary to blend in.
 * CalcSalaryBaseValue picks a position, and the pitcher's or batter's estimate restates his
 * real-season counts at the level of the year 2000 and a neutral park, turns them into runs per 26
 * outs and scales by playing time. A batter who also pitched gets part of the pitcher's figure
 * added. The era rows must hold non-zero rates, which the caller checks beforehand.
 */
#include "ratings/value/salary_base_value.h"

#include <algorithm>
#include <array>

#include "ratings/value/position_tables.h"
#include "ratings/value/value_inputs.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::ratings {

using store::BattingStatLine;
using store::EraRecord;
using store::PlayerRecord;
using store::RoundHalfEven;

namespace {

// Where the estimate reads its tables for one player.
struct Basis {
  // Both are references, so a Basis must not outlive the record and the park it was made from.
  const PlayerRecord& Player;
  const store::ParkRecord& Park;
  double LengthShare = 1;  // of a shortened 2020 season counted in full-season figures
};

struct PrimaryPick {
  int Position = kNotFielding;
  // Starting at 3 means a position needs at least four games to be picked; without one the player
  // counts as not fielding.
  int Games = 3;
};

PrimaryPick MostGamesFrom(const PlayerRecord& p, int firstPosition) {
  PrimaryPick pick;
  for (int position = firstPosition; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G;
    if (games > pick.Games) pick = {position, games};
  }
  return pick;
}

// A pitcher who batted far more than he pitched counts at the position he
// played most, or as a hitter who rarely fielded.
int SalaryPosition(const PlayerRecord& p) {
  PrimaryPick pick = MostGamesFrom(p, 1);
  const BattingStatLine& t = p.SeasonBatting;
  // With 25 games pitched, 130 at-bats and 30 walks exceed 150 and he is looked at as a hitter;
  // 120 and 20 do not.
  if (pick.Position == 1 && t.AB > 100 && t.AB + t.BB > 6 * pick.Games) {
    pick = MostGamesFrom(p, 2);
    // His best position must cover at least half of his games, or he counts as not fielding.
    if (pick.Games < 0.5 * p.BattingExtra[1].G) pick.Position = kNotFielding;
  }
  return pick.Position;
}

// Few innings or at-bats, scaled to 162 games, are worth more per game.
double SmallSampleFactor(double scaledCount) {
  constexpr std::array<std::pair<double, double>, 6> kSteps{
      {{10, 1.6}, {20, 1.5}, {30, 1.4}, {40, 1.3}, {50, 1.2}, {60, 1.1}}};
  // The steps are tried from the smallest up and do not blend: 20 gives 1.5, 21 gives 1.4, and
  // above 60 nothing is added.
  for (const auto& [upTo, factor] : kSteps) {
    if (scaledCount <= upTo) return factor;
  }
  return 1;
}

double Multiplier(const store::HandFactors& factors, int season, int hand) {
  return ParkMultiplier(factors(season, hand));
}

// Adds the two split lines' counts, each normalised to the reference
// season and the park, rounding after each.
double NormalisedSum(int first, int second, double firstFactor, double secondFactor) {
  // Rounding twice can differ from rounding once: 7 and 6 at 1.1 give 8, then 14.6 and so 15,
  // where the plain sum of 14.3 would give 14.
  const double sum = static_cast<double>(RoundHalfEven(first * firstFactor));
  return static_cast<double>(RoundHalfEven(sum + second * secondFactor));
}

struct PitchingEstimate {
  double PerGame = 0;  // runs-created value, higher for a better pitcher
  double PlateAppearances = 0;
};

// Works out the runs that batters created against him per 26 outs and turns the figure over at the
// end, so that fewer runs give a higher value.
PitchingEstimate PitchingRunsValue(const Basis& basis) {
  const PlayerRecord& p = basis.Player;
  const int season = PitcherEstimateSeason(p.Season);
  const EraRecord& era = store::EraTable(p.League, season);
  const EraRecord& reference = store::EraTable(1, 2000);
  const store::ParkRecord& park = basis.Park;
  const BattingStatLine& l = p.Against(1, 1);
  const BattingStatLine& r = p.Against(1, 2);
  const auto both = [&](int a, int b, double ratio, const store::HandFactors& factors) {
    return NormalisedSum(a, b, ratio * Multiplier(factors, season, 1), ratio * Multiplier(factors, season, 2));
  };
  const double atBats = l.AB + r.AB;
  const double hits = std::max(2.0, both(l.H, r.H, reference.HitsRate / era.HitsRate, park.HitFactors));
  const double doubles = both(l.Doubles, r.Doubles, reference.DoublesRate / era.DoublesRate, park.DoubleFactors);
  const double triples = both(l.Triples, r.Triples, reference.TriplesRate / era.TriplesRate, park.TripleFactors);
  const double homeRunRatio = reference.HomeRunRate / era.HomeRunRate;
  const double homeRuns =
      NormalisedSum(l.HR, r.HR, homeRunRatio * Multiplier(park.HomeRunFactors, season, 1), homeRunRatio);
  const double hitByPitch = l.HBP + r.HBP;
  const double sacrifices = l.SH + r.SH + l.SF + r.SF;
  const double walks = static_cast<double>(RoundHalfEven((l.BB + r.BB) * reference.WalkRate / era.WalkRate));

  // Hits already count one base each, so a double adds one more, a triple two and a home run
  // three.
  const double totalBases = hits + doubles + 2 * triples + 3 * homeRuns;
  const double chances = atBats + walks + hitByPitch + sacrifices;
  const double runsCreated = (hits + walks + hitByPitch) *
                             (totalBases + 0.26 * (walks + hitByPitch) + 0.52 * sacrifices) / std::max(1.0, chances);
  double games = (atBats - hits) / 26;
  // Fewer than 26 outs count as a tenth of a game, which also keeps the divisor above zero when
  // the hits outnumber the at-bats.
  if (games < 1) games = 0.1;
  double x = runsCreated / games;

  const store::PitchingStatLine& real = p.Pitching[1];
  const double innings = real.Outs / 3.0;
  // A higher x means more runs allowed here, so this factor lowers the value of a pitcher with few
  // innings, the reverse of its effect on a batter.
  x *= SmallSampleFactor(innings * 162 / store::EraTable(1, season).SeasonGames);
  if (innings < 100 && innings / (real.G + 1) < 2) x *= 1.1;
  // Bounds the division below; without it an x of 0 would give an infinite value.
  x = std::max(x, 0.1);
  // An x of 5.15 gives back 5.15, and 4 gives about 6.63.
  return {5.15 * 5.15 / x, chances};
}

double PlayingTime(const Basis& basis, double plateAppearances, const EraRecord& era) {
  // 600 plate appearances in a season as long as the reference season give 1, and 300 give 0.5. A
  // shorter season raises the share.
  return plateAppearances / 600 * basis.LengthShare * store::EraTable(1, 2000).SeasonGames / era.SeasonGames;
}

double PitcherEstimate(const Basis& basis) {
  const PlayerRecord& p = basis.Player;
  const PitchingEstimate estimate = PitchingRunsValue(basis);
  double x = estimate.PerGame;
  // A pitcher of 1900 keeps 1 - 0.004 * 20 = 0.92 of his value.
  if (p.Season < 1920) x *= 1 - 0.004 * (1920 - p.Season);
  const BattingStatLine& t = p.SeasonBatting;
  if (t.AB >= 20 && (static_cast<double>(t.H) / t.AB > 0.251 ||
                     static_cast<double>(t.HR + t.Doubles + t.Triples) / t.AB > 0.04)) {
    x *= 1.02;
  }
  // A range of 6 is neutral; 8 adds 1%.
  x *= 1 + (p.Range[1] - 6) * 0.005;
  // Uses the same season rule as PitchingRunsValue, so both read one era row.
  const EraRecord& era = store::EraTable(p.League, PitcherEstimateSeason(p.Season));
  const double value = x * PlayingTime(basis, estimate.PlateAppearances, era) * 100;
  return std::max(std::min(value, 5000.0), 35.0);
}

double BatterEstimate(const Basis& basis, int position) {
  const PlayerRecord& p = basis.Player;
  const int season = std::max<int>(p.Season, 1880);
  const EraRecord& era = store::EraTable(p.League, season);
  const EraRecord& reference = store::EraTable(1, 2000);
  const store::ParkRecord& park = basis.Park;
  const BattingStatLine& l = p.Batting(1, 1);
  const BattingStatLine& r = p.Batting(1, 2);
  const BattingStatLine& t = p.SeasonBatting;
  const auto both = [&](int a, int b, double ratio, const store::HandFactors& factors) {
    return NormalisedSum(a, b, ratio * Multiplier(factors, season, 1), ratio * Multiplier(factors, season, 2));
  };
  // Scaling can lift the hits above his at-bats; the limit keeps the outs counted below from going
  // negative through hits.
  const double hits = std::min<double>(both(l.H, r.H, reference.HitsRate / era.HitsRate, park.HitFactors), t.AB);
  const double doubles = both(l.Doubles, r.Doubles, reference.DoublesRate / era.DoublesRate, park.DoubleFactors);
  const double triples = both(l.Triples, r.Triples, reference.TriplesRate / era.TriplesRate, park.TripleFactors);
  // The cap covers era and park together: 10 home runs on one split line count as 13 at most,
  // however rare home runs were in his season.
  const double homeRuns = NormalisedSum(
      l.HR, r.HR, std::min(1.3, reference.HomeRunRate / era.HomeRunRate * Multiplier(park.HomeRunFactors, season, 1)),
      std::min(1.3, store::EraTable(2, 2000).HomeRunRate / era.HomeRunRate *
                        Multiplier(park.HomeRunFactors, season, 2)));
  const double walks = static_cast<double>(RoundHalfEven(t.BB * reference.WalkRate / era.WalkRate));
  const store::BattingExtraLine& extra = p.BattingExtra[1];
  // Without a steal rate, steals and caught stealing drop out here, whereas RelativeBatting keeps
  // the raw counts.
  const double stealRatio = era.StolenBaseRate > 0 ? reference.StolenBaseRate / era.StolenBaseRate : 0;
  const double steals = extra.SB * stealRatio;
  const double caught = extra.CS * stealRatio;
  const double doublePlays = extra.GIDP;

  const double onBase = hits + walks + t.HBP - caught - doublePlays;
  const double singles = hits - doubles - triples - homeRuns;
  const double advance = 1.125 * singles + 1.69 * doubles + 3.02 * triples + 3.73 * homeRuns +
                         0.29 * (walks + t.HBP) + 0.492 * (steals + t.SH + t.SF);
  const double plateAppearances = t.AB + t.HBP + walks + t.SH + t.SF;
  const double runsCreated = (onBase * advance - 0.04 * t.K) / std::max(1.0, plateAppearances);
  // Outs are counted in games of 26, with at least one game, so a handful of at-bats cannot
  // inflate the rate.
  double x = runsCreated / std::max(1.0, (t.AB - hits + caught + doublePlays) / 26);
  x *= SmallSampleFactor(t.AB * basis.LengthShare * 162 / store::EraTable(1, season).SeasonGames);
  // From 30 innings on, 85% of his pitching value is added before the fielding and position
  // factors, which therefore scale it too.
  if (p.Pitching[1].Outs / 3.0 >= 30) x += 0.85 * PitchingRunsValue(basis).PerGame;

  // kNotFielding lies past 9, so the range rating is read only for real positions. A range of 8
  // gives 1.08.
  const double range = position <= 9 ? 1 + (p.Range[position] - 6) * 0.04 : 1;
  double arm = 1;
  if (position == 2) arm = 1 + (p.CatcherArm - 6) * 0.03;
  if (position >= 7 && position <= 9) arm = 1 + (p.OutfieldArm - 6) * 0.01;
  // Strikeouts and double plays can make x negative, so it is held at 0 before playing time is
  // applied.
  x = std::max(0.0, x * range * arm * WeightsAt(position).SalaryFactor);

  const double value = x * PlayingTime(basis, plateAppearances, era) * 100;
  // The floor is the league's own minimum, while a pitcher's estimate has a fixed floor of 35.
  return std::max<double>(std::min(value, 5000.0), store::League().LeagueRules.ValueMinimum);
}

}  // namespace

// CanValue calls this as well, so the era row it checks is the one the estimate reads.
int PitcherEstimateSeason(int season) { return std::max(season, store::kFirstEraSeason); }

double CalcSalaryBaseValue(const PlayerRecord& player) {
  const bool countedInFull = player.Season == 2020 && store::LeagueTeamTables().SeasonLengthFactor != 1;
  const int park = store::IsParkNumber(player.HomePark) ? player.HomePark : store::kNeutralPark;
  const Basis basis{player, store::Parks(park), countedInFull ? 1 / 2.7 : 1.0};
  // This position comes from set 1 under its own rules and can differ from the primary position
  // the models use.
  const int position = SalaryPosition(player);
  return position == 1 ? PitcherEstimate(basis) : BatterEstimate(basis, position);
}

}  // namespace zephra::ratings
