/*
 * Fills the chance table for one batter against one pitcher, in chances per 1000. Each event
 * starts from an era base rate, which Log5 scales by how far both players stand from their own era
 * norms. Corrections follow for thin samples, replay overuse, a cold reliever, the count and the
 * wind. Walks and hit batsmen are settled first, because what they leave of the 1000 is the base
 * for hits, strikeouts, home runs, triples and doubles. The matchup lines and era seasons in the
 * outcome state must be set before the build, which also stores both plate-appearance counts and
 * both era denominators there.
 */
#include "engine/outcome/chance_table.h"

#include <algorithm>

#include "game/helpers/matchup_players.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The era rows a chance is measured against: the batter's, the pitcher's,
// and the common row of a game era.
struct Norms {
  const store::EraRecord& Batter;
  const store::EraRecord& Pitcher;
  // Read only when GameEra is not 0; with 0 the batter's and pitcher's rows are averaged instead.
  const store::EraRecord& Game;
  int GameEra;

  // The league rate a chance starts from, per 1000 of the rest (REST).
  double Base(double rest, double store::EraRecord::*rate) const {
    // Dividing by 2000 averages the two rates and takes them per 1000 in one step: a rest of 900
    // with rates 260 and 240 gives 900 * 500 / 2000 = 225.
    if (GameEra == 0) return rest * (Batter.*rate + Pitcher.*rate) / 2000;
    return rest * Game.*rate / 1000;
  }
  double BatterNorm(double store::EraRecord::*rate) const { return Batter.*rate / 1000; }
  double PitcherNorm(double store::EraRecord::*rate) const { return Pitcher.*rate / 1000; }
};

// A pitcher who has faced far more batters of this hand in the replay and
// this game than in his real season.
struct PitcherExposure {
  double Faced = 0;
  bool Overused = false;
};

// The factor for level 2 comes first in the argument list, then the one for level 1; any other
// level changes nothing.
double ColdRelieverFactor(int level, double two, double one) {
  if (level == 2) return two;
  if (level == 1) return one;
  return 1;
}

// Raises the batter's plate-appearance count when his replay appearances
// against this hand run far ahead of his real ones.
void RaiseBatterRatePA(game::OutcomeState& o, const store::PlayerRecord& batter, bool alternate) {
  const game::LineCounts replay = game::Counts(batter.Batting(2, o.PitcherHand));
  const double replayPA = replay.AtBats + replay.Walks + replay.HitByPitch;
  const double seasonPA = static_cast<double>(batter.SeasonBatting.AB) + batter.SeasonBatting.BB;
  // The fuller his real season, the further the replay may run ahead before the count is raised.
  // With 540 season appearances k is 3, so a count of 10 is raised once the replay passes 30, to
  // 10 * 1.2 + 2 = 14. Counts above 35 stay as they are.
  const double k = seasonPA >= 351 ? 3 : seasonPA >= 301 ? 2.5 : seasonPA >= 251 ? 2 : seasonPA >= 201 ? 1.5 : 1.2;
  if (alternate || replayPA <= k * o.BatterRatePA) return;
  if (o.BatterRatePA <= 5) {
    o.BatterRatePA = o.BatterRatePA * 1.3 + 3;
  } else if (o.BatterRatePA <= 20) {
    o.BatterRatePA = o.BatterRatePA * 1.2 + 2;
  } else if (o.BatterRatePA <= 35) {
    o.BatterRatePA = o.BatterRatePA * 1.1 + 1;
  }
}

// Multiplies the walk norms that Log5 divides by, so a smaller factor means more walks. It is
// applied to both norms: 0.92 raises the chance by 1 / 0.92², about 18 percent.
double WalkNormFactor(int season) {
  if (season <= 1919) return 0.97;
  if (season <= 1949) return 0.95;
  if (season <= 1979) return 0.93;
  return 0.92;
}

double HitByPitchSeasonFactor(int season) {
  if (season >= 1901 && season <= 1979) return 1.15;
  if (season >= 1980 && season <= 1985) return 1.82;
  if (season >= 1986 && season <= 1992) return 1.35;
  if (season >= 1993 && season <= 1999) return 1.2;
  return 1;
}

// The hit-by-pitch chance moves against a batter whose replay pace runs
// away from his real one.
void HitByPitchPace(double& h, const store::PlayerRecord& batter) {
  const store::BattingStatLine& season = batter.SeasonBatting;
  const bool tested = store::RandomInt(3) == 1 || season.HBP >= store::RandomInt(10);
  // At least 20 real at-bats are required, which also keeps the division by season.AB below from
  // meeting a zero.
  if (!tested || season.AB <= 19) return;
  const game::LineCounts replay = game::BothHands(batter.Batting, 2);
  if (replay.AtBats <= store::RandomInt(150) + 10) return;
  const double r = replay.HitByPitch / replay.AtBats;
  const double real = static_cast<double>(season.HBP) / season.AB;
  // The tolerated band is redrawn for each side, up to 30 percent wide. With a real rate of 0.010
  // and draws of 0.5, a replay rate above 0.0115 halves the chance and one below 0.0085 raises it
  // by half.
  if (r > (1 + 0.3 * store::NextRandom()) * real) {
    h *= 0.5;
  } else if (r < (1 - 0.3 * store::NextRandom()) * real) {
    h *= 1.5;
  }
}

}  // namespace

// A batter at .300 against a norm of .250 and a pitcher at .275 against .250 turn a base of 250
// into 250 * 1.2 * 1.1 = 330.
double Log5(double x0, double batterRate, double batterNorm, double pitcherRate, double pitcherNorm) {
  if (batterNorm <= 0 || pitcherNorm <= 0) return x0;
  return x0 * (batterRate / batterNorm) * (pitcherRate / pitcherNorm);
}

void BuildChanceTable() {
  game::GameState& g = game::Game();
  game::OutcomeState& o = g.Outcome;
  game::ChanceTable& t = o.Chances;
  const game::GameCounts& c = g.Counts;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool alternate = rules.AlternateRealityRatings != 0;
  const bool real = !g.ChanceAnalysisOnly;
  const store::PlayerRecord& batter = game::Batter();
  const store::PlayerRecord& pitcher = game::Pitcher();
  const game::MatchupLine& b = o.BatterMatchupLine;
  const game::MatchupLine& p = o.PitcherMatchupLine;
  // The season corrections below go by the batter's era season, even the walk factor laid on the
  // pitcher's norm. The pitcher's own season only picks his default hit-by-pitch norm.
  const int sb = o.BatterEraSeason;
  const int cold = g.Players.ColdRelieverLevel[c.FieldingSide];
  const Norms n{game::EraRow(o.BatterEraLeague, o.BatterEraSeason), game::EraRow(o.EraLeague, o.EraSeason),
                g.GameEra == 1 ? game::EraRow(1, 1991) : game::EraRow(o.GameEraLeague, o.GameEraSeason), g.GameEra};
  using E = store::EraRecord;

  // Hit-by-pitch norms and the era denominators of walks.
  double hb = sb >= 1980 ? 0.009 : 0.006;
  // An era row without a hit-by-pitch rate keeps the default set above.
  if (n.Batter.HitByPitchRate > 0) hb = n.Batter.HitByPitchRate / 1000;
  double hp = o.EraSeason >= 1980 ? 0.009 : 0.006;
  if (n.Pitcher.HitByPitchRate > 0) hp = n.Pitcher.HitByPitchRate / 1000;
  // Era rates are per 1000 at-bats; this is the number of plate appearances those at-bats stand
  // for. A walk rate of 90 and hb of 0.006 give 1096, so 90 walks become about 82 per 1000
  // appearances.
  o.BatterEraDenominator = 1000 + n.Batter.WalkRate + 1000 * hb;
  o.PitcherEraDenominator = 1000 + n.Pitcher.WalkRate + 1000 * hp;
  const double db = o.BatterEraDenominator;
  const double dp = o.PitcherEraDenominator;

  // Plate appearances of both lines.
  o.BatterRatePA = std::max(1.0, b.AtBats + b.Walks + b.HitByPitch);
  // Must run before the walk rate is taken, as a raised count lowers that rate. The later
  // small-sample tests on BatterRatePA see the raised count too.
  RaiseBatterRatePA(o, batter, alternate);
  o.PitcherRatePA = std::max(1.0, p.AtBats + p.Walks + p.HitByPitch);
  const game::LineCounts exposure =
      game::Counts(pitcher.Against(2, o.BatterHand)) + game::Counts(pitcher.Against(3, o.BatterHand));
  const double faced = exposure.AtBats + exposure.Walks + exposure.HitByPitch;
  // A pitcher with 20 appearances in his line counts as overused once he has faced more than 70.
  const bool overused = faced > 2 * (o.PitcherRatePA + 10) + 10;

  // Walks.
  double w0 = g.GameEra == 0 ? 500 * n.Batter.WalkRate / db + 500 * n.Pitcher.WalkRate / dp
                             : 1000 * n.Game.WalkRate / db;
  double bw = (b.Walks - b.IntentionalWalks) / o.BatterRatePA;
  const double pw = (p.Walks - p.IntentionalWalks) / o.PitcherRatePA;
  const double f = WalkNormFactor(sb);
  // Both corrections apply before 1900, for a joint factor of 1.15 * 0.8 = 0.92.
  if (sb <= 1994) w0 *= 1.15;
  if (sb < 1900) w0 *= 0.8;
  // Under 30 appearances a few walks would give an extreme rate, so it is held to one in ten.
  if (o.BatterRatePA < 30 && bw > 0.1) bw = 0.1;
  double w = Log5(w0, bw, n.Batter.WalkRate * f / 1000, pw, n.Pitcher.WalkRate * f / 1000);
  w *= ColdRelieverFactor(cold, 1.8, 1.4);
  const store::BattingStatLine& realSplit = batter.Batting(1, o.PitcherHand);
  if (batter.SeasonBatting.BB > 149 && realSplit.BB > 49 && realSplit.BB / (realSplit.AB + 1.0) >= 0.35) w *= 1.15;

  // Hit batsmen.
  double h = 500 * hb * 1000 / db + 500 * hp * 1000 / dp;
  // Swaps the batter's norm for his own rate. The 1 added to the divisor keeps an empty line from
  // dividing by zero.
  h = h * (b.HitByPitch / (b.AtBats + b.Walks + 1)) / (hb * 1000 / db);
  h = h * (p.HitByPitch / (p.AtBats + p.Walks + p.HitByPitch + p.SacrificeHits + p.SacrificeFlies + 1)) /
      (hp * 1000 / dp);
  if (alternate) h = 10;
  // Pace is tested with random draws, so a run that only analyses chances skips it.
  if (real && !alternate) HitByPitchPace(h, batter);
  h = std::max(0.0, h * HitByPitchSeasonFactor(sb));
  if (overused && o.EraLeague < 3) {
    if (o.PitcherRatePA <= 5) {
      // Adding 1 before multiplying lets even a walk chance of 0 rise; 80 becomes 101.25.
      w = (w + 1) * 1.25;
    } else if (o.PitcherRatePA <= 20) {
      w = (w + 1) * 1.15;
    } else if (o.PitcherRatePA <= 35) {
      w = (w + 1) * 1.1;
    }
  }
  h = std::clamp(h, 1.0, 150.0);
  // Has to follow the clamp, which would otherwise lift the 0 back to 1.
  if (g.Play.Calls.RunnersGoing) h = 0;
  if (sb < 1980) w *= 0.97;
  t.WalkChance = w;
  t.HitByPitchChance = h;
  // Fixed here: the ball-count raises to the walk chance further down do not shrink the other
  // events.
  const double rest = 1000 - w - h;

  // Hits.
  const double pHits = (p.Hits + (p.AtBats < 15 ? 2 : 0)) / p.AtBats;
  t.HitChance = Log5(n.Base(rest, &E::HitsRate), b.Hits / b.AtBats, n.BatterNorm(&E::HitsRate), pHits,
                     n.PitcherNorm(&E::HitsRate));
  if (!alternate && overused && o.EraLeague < 3 && o.PitcherRatePA <= 50) {
    const double floor = o.PitcherRatePA <= 5 ? 300 : o.PitcherRatePA <= 20 ? 275 : o.PitcherRatePA <= 35 ? 250 : 200;
    // At 5 appearances or fewer a chance of 240 becomes 289 and is then lifted to the floor of
    // 300.
    t.HitChance = std::max(t.HitChance * 1.1 + 25, floor);
  }
  const double replayAtBats = game::BothHands(batter.Batting, 2).AtBats;
  const double realAtBats = game::BothHands(batter.Batting, 1).AtBats;
  const double seasonPA = static_cast<double>(batter.SeasonBatting.AB) + batter.SeasonBatting.BB;
  const double k = seasonPA >= 401 ? 3.5 : seasonPA >= 301 ? 3 : seasonPA >= 201 ? 2.5 : 2;
  // With k at 2 and 15 real at-bats, the cap of 200 applies from the 36th replay at-bat.
  if (realAtBats < 20 && replayAtBats > k * realAtBats + 5 && t.HitChance > 200) t.HitChance = 200;
  if (g.PitchByPitchMode == 0 && c.Balls > 0) t.HitChance += 10 * c.Balls;
  if (!alternate) t.HitChance *= ColdRelieverFactor(cold, 1.4, 1.2);
  t.HitChance = std::max(t.HitChance, 50.0);
  // The floor is 40 percent of the era's hit rate, 104 for a rate of 260. The cap of 450 comes
  // last and so overrides every raise above.
  if (o.BatterRatePA < 20) t.HitChance = std::max(t.HitChance, 400 * n.BatterNorm(&E::HitsRate));
  t.HitChance = std::min(t.HitChance, 450.0);

  // Strikeouts.
  double bk = b.Strikeouts / (b.AtBats + 1);
  const bool unrecorded = (o.BatterEraLeague == 1 && sb < 1910) || (o.BatterEraLeague == 2 && sb < 1913);
  if (unrecorded && ((batter.SeasonBatting.AB > 200 && batter.SeasonBatting.K == 0) ||
                     (pitcher.Pitching[1].Outs > 100 && pitcher.SeasonAgainst.K == 0))) {
    // At the norm the batter's ratio is 1, so a zero total in these early seasons does not wipe
    // out the chance.
    bk = n.BatterNorm(&E::StrikeoutRate);
  }
  t.StrikeoutChance = Log5(n.Base(rest, &E::StrikeoutRate), bk, n.BatterNorm(&E::StrikeoutRate),
                           p.Strikeouts / (p.AtBats + 1), n.PitcherNorm(&E::StrikeoutRate));
  // The cap comes before the count factors, so two strikes can still carry 400 to 480.
  t.StrikeoutChance = std::min(t.StrikeoutChance, game::BatterFieldPosition() == 1 ? 700.0 : 400.0);
  const bool countCounts = g.GameInProgress && g.GameUnderWay && !(g.PitchByPitchMode == 1 && real) &&
                           (c.CurrentBatter == game::SpotBatter() ||
                            g.ChanceAnalysisMatchup != 1);
  if (countCounts) {
    if (c.Strikes == 1) t.StrikeoutChance *= 1.1;
    if (c.Strikes == 2) t.StrikeoutChance *= 1.2;
    if (c.Balls == 2) t.WalkChance *= 1.1;
    if (c.Balls == 3) t.WalkChance *= 1.2;
  }
  t.StrikeoutChance *= ColdRelieverFactor(cold, 0.6, 0.8);

  // Home runs.
  double hr0 = n.Base(rest, &E::HomeRunRate);
  if (sb == 1902) hr0 *= 0.4;
  const double hrNorm = n.PitcherNorm(&E::HomeRunRate);
  // Counting at least 10 at-bats keeps one homer in 3 at-bats at 0.1 instead of 0.33.
  double phr = p.HomeRuns / std::max(p.AtBats, 10.0);
  if (pitcher.Pitching[1].Outs > 149 && phr > 3 * hrNorm) phr = 3 * hrNorm;
  // Keeps a pitcher who allowed no homers from bringing the chance down to 0.
  phr = std::max(phr, 0.2 * hrNorm);
  if (o.EraLeague <= 2) {
    if (o.PitcherRatePA < 10) phr = std::max(phr, 0.4 * hrNorm);
    if (o.PitcherRatePA < 40 && faced > 1.5 * o.PitcherRatePA + 10) phr = std::max(phr, 0.8 * hrNorm);
  }
  t.HomeRunChance = Log5(hr0, b.HomeRuns / b.AtBats, n.BatterNorm(&E::HomeRunRate), phr, hrNorm);
  t.HomeRunChance *= c.BaseSituation == game::BaseState::Loaded ? 0.7 : 1.03;
  t.HomeRunChance *= ColdRelieverFactor(cold, 1.4, 1.2);
  const game::WindDirection wind = g.Weather.Wind;
  // The range tests rely on the outward directions, and likewise the inward ones, being
  // consecutive in the enum. A wind speed of 15 gives a factor of 1.15 out or 0.85 in; other
  // directions change nothing.
  if (wind >= game::WindDirection::OutToLeft && wind <= game::WindDirection::OutToRight) {
    t.HomeRunChance *= 1 + 0.01 * g.Weather.WindSpeed;
  } else if (wind >= game::WindDirection::InFromLeft && wind <= game::WindDirection::InFromRight) {
    t.HomeRunChance *= 1 - 0.01 * g.Weather.WindSpeed;
  }

  // Triples.
  const double pitcherRealAtBats = pitcher.Against(1, o.BatterHand).AB;
  t.TripleChance = Log5(n.Base(rest, &E::TriplesRate), b.Triples / b.AtBats, n.BatterNorm(&E::TriplesRate),
                        p.Triples / p.AtBats, n.PitcherNorm(&E::TriplesRate));
  if (!alternate) {
    if (pitcherRealAtBats < 10) {
      t.TripleChance *= 1.2;
    } else if (pitcherRealAtBats < 20) {
      t.TripleChance *= 1.1;
    }
  }
  t.TripleChance *= c.Outs == 1 ? 1.1 : (c.Outs == 0 || c.Outs == 2) ? 0.95 : 1;
  // These three steps build up: a 1918 season gets 1.05² and one up to 1915 gets 1.05³, about
  // 1.158.
  if (sb <= 1925) t.TripleChance *= 1.05;
  if (sb <= 1920) t.TripleChance *= 1.05;
  if (sb <= 1915) t.TripleChance *= 1.05;

  // Doubles. A pitcher who allowed none to this hand while the batter has
  // some is taken at one double per hundred at-bats rather than none.
  const bool smallSample = p.AtBats < 10 && !alternate;
  double pd = (p.Doubles + (smallSample ? 1 : 0)) / p.AtBats;
  if (pd == 0 && b.Doubles > 0) pd = 0.01;
  t.DoubleChance = Log5(n.Base(rest, &E::DoublesRate), b.Doubles / b.AtBats, n.BatterNorm(&E::DoublesRate), pd,
                        n.PitcherNorm(&E::DoublesRate));
  if (!alternate) {
    if (pitcherRealAtBats <= 9) {
      // The added constant lifts a chance of 0 as well, to 1.3, 2.4 or 3.3 in the three bands.
      t.DoubleChance = (t.DoubleChance + 1) * 1.3;
    } else if (pitcherRealAtBats <= 19) {
      t.DoubleChance = (t.DoubleChance + 2) * 1.2;
    } else if (pitcherRealAtBats <= 29) {
      t.DoubleChance = (t.DoubleChance + 3) * 1.1;
    }
  }
  t.DoubleChance *= ColdRelieverFactor(cold, 1.4, 1.2);
}

}  // namespace zephra::engine
