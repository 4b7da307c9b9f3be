/*
 * Runs the chance table through a fixed chain of small corrections, each of which changes it in
 * place. Some steps multiply and others add or replace, so their order affects the result. Two
 * players' ratings, the manager's calls, the score and the inning feed the chain, and a few steps
 * also write to the shared outcome state that later steps read. In a chance analysis the steps
 * that belong to a real plate appearance are left out. The usage projection comes before the
 * replay correction, which reads the penalty flags it sets.
 */
#include "engine/outcome/adjustments/situation_modifiers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/outcome/adjustments/defence_quality.h"
#include "engine/outcome/adjustments/matchup_adjustments.h"
#include "engine/outcome/adjustments/matchup_projection.h"
#include "engine/outcome/adjustments/replay_accuracy.h"
#include "game/helpers/matchup_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

void ScalePower(game::ChanceTable& t, double hits, double homeRuns, double triples, double doubles) {
  t.HitChance *= hits;
  t.HomeRunChance *= homeRuns;
  t.TripleChance *= triples;
  t.DoubleChance *= doubles;
}

void HitAndRun(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const double r = game::Batter().HitAndRun;
  if (!g.Play.Calls.HitAndRunOn) {
    // Without the call the rating hardly matters: 6 is neutral and 9 gives 1.003.
    const double f = 1 + 0.001 * (r - 6);
    ScalePower(t, f, f, f, f);
    return;
  }
  // On a full count with fewer than two outs the call leaves the table alone.
  if (g.PitchByPitchMode == 1 && c.Balls == 3 && c.Strikes == 2 && c.Outs < 2) return;
  // A rating of 6 gives 0.95 and 12 reaches the 1.05 cap. Power suffers more than contact: at 6
  // the home-run chance is multiplied by 0.7 * 0.95 = 0.665.
  const double f = std::clamp(0.1 * r / 6 - 0.15 + 1, 0.5, 1.05);
  ScalePower(t, f, 0.7 * f, 0.8 * f, 0.8 * f);
}

// Leagues of the recent seasons, the first one scoring a little less.
void ModernLeagues(game::ChanceTable& t) {
  game::OutcomeState& o = game::Game().Outcome;
  if (o.BatterEraSeason < 1996 || o.BatterEraSeason > 2023) return;
  double f = 0.985;
  if (o.BatterEraLeague != 1) {
    // Leagues other than 1 are folded into 2 in the shared state, so later steps see the changed
    // number.
    o.BatterEraLeague = 2;
    f = 1.012;
  }
  t.HitChance *= f;
  t.DoubleChance *= f;
  t.TripleChance *= f;
  t.StrikeoutChance /= f;
  // Home runs and walks take the factor twice, which for league 1 is 0.985 * 0.985, about 0.97.
  t.HomeRunChance *= f * f;
  t.WalkChance *= f * f;
}

void SeasonHitOffsets(game::ChanceTable& t, int season) {
  if (season >= 1926 && season <= 1930) {
    t.HitChance *= 0.995;
  } else if (season <= 1925 || (season >= 1931 && season <= 1941)) {
    t.HitChance -= 3;
  } else if (season >= 1942 && season <= 1946) {
    t.HitChance += 3;
  }
}

}  // namespace

void ApplyPitchStrategy() {
  game::ChanceTable& t = game::Game().Outcome.Chances;
  switch (game::Game().Play.Calls.Strategy) {
    case game::PitchStrategy::Around:
      // The added 50 lifts even a very low walk chance: 80 becomes 136 + 50 = 186.
      t.WalkChance = t.WalkChance * 1.7 + 50;
      t.StrikeoutChance *= 0.3;
      ScalePower(t, 0.8, 0.7, 0.7, 0.7);
      break;
    case game::PitchStrategy::Aggressive:
      t.WalkChance *= 0.6;
      t.StrikeoutChance = t.StrikeoutChance * 1.1 + 20;
      ScalePower(t, 1.15, 1.25, 1.2, 1.2);
      break;
    default:
      break;
  }
}

namespace {

// The game is decided: late innings with a wide margin.
bool GameDecided() {
  const game::GameCounts& c = game::Game().Counts;
  const int margin = std::abs(c.TeamRuns[1] - c.TeamRuns[2]);
  return (c.Inning >= 8 && margin >= 5) || (c.Inning >= 9 && margin >= 4);
}

void ReplayReviews(game::ChanceTable& t) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.AllowReplayReviews == 0) return;
  if (rules.HrReviewsOnly != 0) {
    t.HomeRunChance *= 1.005;
  } else {
    t.DoubleChance *= 1.05;
    t.TripleChance *= 1.005;
    t.HomeRunChance *= 1.01;
  }
}

// Players of the fifth league's early seasons hit and walk less.
void LeagueFive(game::ChanceTable& t) {
  // The floor keeps the subtractions below from driving a small chance toward zero. When batter
  // and pitcher both qualify, the two shifts cancel out.
  if (t.HitChance <= 100 || t.WalkChance <= 50) return;
  const auto early = [](const store::PlayerRecord& p) { return p.League == 5 && p.Season < 1950; };
  if (early(game::Batter())) {
    t.HitChance -= 15;
    t.WalkChance -= 5;
  }
  if (early(game::Pitcher())) {
    t.HitChance += 15;
    t.WalkChance += 5;
  }
}

void Calibrate(game::ChanceTable& t) {
  t.HitChance *= 0.98;
  if (game::Game().PitchByPitchMode == 1) {
    // In pitch-by-pitch mode the two hit factors combine to 0.98 * 1.04, about 1.019.
    t.HitChance *= 1.04;
    t.StrikeoutChance *= 0.99;
  }
  t.DoubleChance *= 0.97;
  t.TripleChance *= 0.76;
  t.HomeRunChance *= 0.98;
  t.StrikeoutChance *= 1.02;
}

void PitcherBatting(game::ChanceTable& t) {
  if (game::BatterFieldPosition() != 1) return;
  const int atBats = game::Batter().SeasonBatting.AB;
  // The cuts add up: under 10 at-bats all three apply (0.729), from 10 to 19 two (0.81), from 20
  // to 29 one (0.9).
  for (int limit : {30, 20, 10}) {
    if (atBats < limit) t.HitChance *= 0.9;
  }
}

void Platoon(game::ChanceTable& t) {
  struct Row {
    char code[3];
    double power, walks, strikeouts;
  };
  static constexpr Row kRows[] = {
      {"LL", 1.03, 1.1, 0.99}, {"LR", 1, 0.95, 1.03}, {"RL", 0.96, 1.07, 1.03}, {"RR", 1.01, 1.09, 0.99}};
  const game::OutcomeState& o = game::Game().Outcome;
  for (const Row& r : kRows) {
    if (o.PlatoonCode.View() != r.code) continue;
    // Older seasons get a stronger platoon effect. A walk factor of 1.1 is 1.21 through 1980,
    // about 1.15 through 2004 and 1.1 after that. Strikeouts take their factor without the
    // exponent.
    const double exponent = o.BatterEraSeason <= 1980 ? 2 : o.BatterEraSeason <= 2004 ? 1.5 : 1;
    const double power = std::pow(r.power, exponent);
    ScalePower(t, power, power, power, power);
    t.WalkChance *= std::pow(r.walks, exponent);
    t.StrikeoutChance *= r.strikeouts;
    return;
  }
}

void Clutch(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const store::PlayerRecord& pitcher = game::Pitcher();
  if (!g.GameInProgress || pitcher.Against(1, g.Outcome.BatterHand).AB <= 49) return;
  int n = g.PitchersUsedCount[c.FieldingSide];
  // An analysed pitcher who is not the one on the field counts as one more pitcher used.
  if (g.ChanceAnalysisOnly && c.CurrentPitcher != c.Fielders(c.FieldingSide, 1)) ++n;
  const double clutch = pitcher.ClutchPitching - 5.0;
  // A rating of 5 is neutral. A first pitcher rated 8 cuts the chances to 0.94 with runners on,
  // but raises them to 1.045 with the bases empty.
  double f = c.BaseSituation != game::BaseState::Empty ? 1 - clutch * (n == 1 ? 0.02 : 0.01)
                                                 : 1 + clutch * (n == 1 ? 0.015 : 0.02);
  const int fieldingTeam = store::Sides().SideTeam[c.FieldingSide];
  if (!g.ChanceAnalysisOnly && g.Outcome.EraSeason == 1969 && fieldingTeam > 39 && store::IsTeamNumber(fieldingTeam) &&
      game::TrimmedText(store::Teams(fieldingTeam).City.Raw()).starts_with("Chicago")) {
    t.WalkChance *= 1.1;
    t.HomeRunChance *= 1.1;
    // This always applies with at most one runner on, half the time with two and never with three.
    if (store::RandomInt(2) >= game::RunnerCount(c.BaseSituation)) ScalePower(t, 1.1, 1.2, 1.2, 1.2);
  }
  // Too small a season sample drops the clutch factor, but any increase made just above stays.
  if (pitcher.SeasonAgainst.AB < 100) f = 1;
  ScalePower(t, f, f, f, f);
  t.WalkChance *= f;
}

void FewRealAtBats(game::ChanceTable& t) {
  const game::GameState& g = game::Game();
  if (game::Batter().SeasonBatting.AB >= 20 || t.HitChance >= 100 ||
      store::League().LeagueRules.AlternateRealityRatings != 0) {
    return;
  }
  const store::BattingStatLine& against = game::Pitcher().Against(1, g.Outcome.BatterHand);
  const double q = against.H / (against.AB + 1.0);
  // This replaces the hit chance instead of scaling it, so the earlier hit corrections are lost
  // for such a batter. A pitcher without at-bats against this hand gives q = 0 and a chance of 50.
  t.HitChance = q > 0.151 ? 125 : q > 0.075 ? 100 : 50;
}

void Bunting(game::ChanceTable& t) {
  const store::PlayerRecord& b = game::Batter();
  const double s = b.BuntHit;
  if (s <= 107) {
    // A sacrifice rating of 100 is neutral; 104 adds 6 points.
    t.HitChance += (b.BuntSac - 100.0) * 1.5;
    return;
  }
  // The two cuts start from zero at 107 and 108, so there is no jump. A rating of 110 loses 9 + 6
  // = 15 hit points, and its doubles are multiplied by 0.85 and triples by 0.79.
  t.HitChance -= 3 * s - 321;
  if (s > 108) t.HitChance -= 3 * s - 324;
  t.DoubleChance *= 1 - 0.05 * (s - 107);
  t.TripleChance *= 1 - 0.07 * (s - 107);
}

void TiedGameLate(game::ChanceTable& t, bool real) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  if (c.TeamRuns[1] != c.TeamRuns[2]) {
    // Clearing the side here means that a new tie draws a new one.
    o.TiedGameEdgeSide = 0;
    return;
  }
  if (!real || c.Inning < store::RandomInt(2) + 5) return;
  // The favoured side is drawn once and kept while the tie lasts, so it does not switch between
  // batters. In inning 9 side 2 gets it in 545 of 1000 draws.
  if (o.TiedGameEdgeSide == 0) o.TiedGameEdgeSide = store::RandomInt(1000) <= 5 * c.Inning + 500 ? 2 : 1;
  double f = 1.1;
  if (c.Inning >= store::RandomInt(3) + 9) f = std::pow(1.1, 1.05);
  // The other side gets the reciprocal, about 0.91 for 1.1.
  if (c.BattingSide != o.TiedGameEdgeSide) f = 1 / f;
  t.HitChance *= f;
  t.WalkChance *= f;
  t.DoubleChance *= f;
  t.HomeRunChance *= f;
}

void HomeSide(game::ChanceTable& t, bool real) {
  const game::GameCounts& c = game::Game().Counts;
  double f = 1.02;
  // The cubed factor, about 1.061, applies half the time in inning 7 and always from inning 8.
  if (real && c.Inning >= store::RandomInt(2) + 6) f = 1.02 * 1.02 * 1.02;
  if (c.BattingSide == 1) f = 1 / f;
  t.HitChance *= f;
  t.WalkChance *= f;
}

void InfieldAlignmentCall(game::ChanceTable& t) {
  const game::PitchCalls& calls = game::Game().Play.Calls;
  const bool left = game::Game().Outcome.BatterHand == 1;
  // These defaults are what Normal uses, so even the standard alignment trims the chances
  // slightly.
  double hits = 0.995, triples = 0.99, doubles = 0.99;
  bool buntCut = false;
  switch (calls.Infield) {
    case game::InfieldAlignment::Guard:
      hits = 1.05, triples = 0.75, doubles = 0.7;
      break;
    case game::InfieldAlignment::In:
      hits = 1.1, triples = 1.3, doubles = 1.2;
      break;
    case game::InfieldAlignment::InThird:
      if (left) {
        hits = 1.01, triples = 1.1, doubles = 1.07;
      } else {
        hits = 1.05, triples = 1.2, doubles = 1.15;
      }
      buntCut = true;
      break;
    case game::InfieldAlignment::Corners:
      hits = 1.07, triples = 1.3, doubles = 1.2;
      buntCut = true;
      break;
    case game::InfieldAlignment::Halfway:
      hits = 1.05, triples = 1.15, doubles = 1.1;
      break;
    case game::InfieldAlignment::Normal:
      break;
  }
  t.HitChance *= hits;
  t.TripleChance *= triples;
  t.DoubleChance *= doubles;
  // The bunt cut comes on top of the alignment's own factor: with Corners, 1.07 * 0.6 = 0.642.
  if (buntCut && calls.BuntOn) t.HitChance *= 0.6;
}

void OutfieldAlignmentCall(game::ChanceTable& t) {
  switch (game::Game().Play.Calls.Outfield) {
    case game::OutfieldAlignment::In:
      t.HitChance *= 0.85;
      t.DoubleChance *= 1.3;
      t.TripleChance *= 1.3;
      break;
    case game::OutfieldAlignment::NoDoubles: {
      t.HitChance *= 1.2;
      t.DoubleChance *= 0.35;
      t.TripleChance *= 0.35;
      const store::BattingStatLine& season = game::Batter().SeasonBatting;
      // A batter with few doubles is cut twice, to 0.175 of the chance. With 500 at-bats the bound
      // is 10.02, so 10 doubles still qualify.
      if (season.Doubles < 0.02 * (season.AB + 1)) t.DoubleChance *= 0.5;
      break;
    }
    case game::OutfieldAlignment::Normal:
      break;
  }
}

}  // namespace

void ApplySituationModifiers() {
  game::GameState& g = game::Game();
  game::ChanceTable& t = g.Outcome.Chances;
  const bool real = !g.ChanceAnalysisOnly;
  SetLineupKind();
  if (!(g.AnalysisOutsideGame == 1 && !g.GameInProgress)) ApplyPitcherRoleFit();
  HitAndRun(t);
  if (PitcherFatigueApplies()) ApplyPitcherFatigue();
  ModernLeagues(t);
  SeasonHitOffsets(t, g.Outcome.BatterEraSeason);
  if (real) ApplyPitchStrategy();
  if (real || !(g.ChanceAnalysisMatchup == 1 && !g.GameUnderWay)) ApplyDefenceBehindPitcher();
  if (!g.PlayWithoutScreen || !GameDecided()) CalcMatchupProjection();
  const int level = g.Balance.LeagueScoringLevel;
  if (level >= 1 && level <= 5) {
    // Level 3 is neutral. Level 5 adds 10 hit and 6 walk points, and level 1 takes the same
    // amounts away.
    t.HitChance += 5 * level - 15;
    t.WalkChance += 3 * level - 9;
  }
  if (real) ReplayReviews(t);
  LeagueFive(t);
  Calibrate(t);
  PitcherBatting(t);
  Platoon(t);
  t.HitChance += g.PitchersUsedCount[g.Counts.FieldingSide] == 1 ? 1 : -2;
  Clutch(t);
  FewRealAtBats(t);
  Bunting(t);
  // The table keeps the doubles and triples a fast runner would stretch:
  // the hit's own stretch plays add his stretches on top of the drawn
  // hits, and give back only about a tenth of what a share taken here costs.
  ApplyReplayAccuracyCorrection();
  TiedGameLate(t, real);
  HomeSide(t, real);
  if (game::Occupied(g.Counts.BaseSituation, 1)) ApplyFirstBaseHoldEffect();
  InfieldAlignmentCall(t);
  OutfieldAlignmentCall(t);
}

}  // namespace zephra::engine
