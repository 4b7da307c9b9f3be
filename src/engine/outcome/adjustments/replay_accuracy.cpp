/*
 * Scales the matchup's chance table by comparing each player's replay line with his real line
 * against the opposing hand. The entry function first checks the conditions that rule the
 * correction out, then adjusts for the batter and after him for the pitcher. Both halves multiply
 * the same table, so one hit chance can be moved twice. The size of most steps depends on how much
 * of the real at-bats has been replayed, with random thresholds between the sizes.
 */
#include "engine/outcome/adjustments/replay_accuracy.h"

#include "engine/outcome/adjustments/chance_bounds.h"
#include "engine/outcome/matchup_lines.h"
#include "game/helpers/matchup_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// A side without a valid team number does not block the correction. With 162 league games the
// bound is 32.4, so a team drops out at its 33rd win or loss.
bool TeamPlayedTooMuch(int side) {
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return false;
  const store::TeamRecord& t = store::Teams(team);
  return t.Wins + t.Losses > 0.2 * game::Game().Balance.LeagueGamesPlayed;
}

// The step by which a chance moves: larger the less of the replay is played.
double StepFactor(double m, const double (&factors)[4], const double (&limits)[3]) {
  // Each limit is drawn anew between its value and twice its value, which blurs the edge between
  // two factors. With a limit of 0.08, a share of 0.05 takes the first factor every time, while
  // 0.10 takes it only when the draw is above 0.25.
  for (int i = 0; i < 3; ++i) {
    if (m < limits[i] + limits[i] * store::NextRandom()) return factors[i];
  }
  return factors[3];
}

// Moves a chance toward the real rate: up when the replay runs behind it,
// down when ahead. A replay still without the event runs behind a real
// rate above 0; without a real rate there is nothing to move toward.
void Nudge(double& chance, double realRate, double replayRate, double up, double down) {
  if (realRate <= 0) return;
  if (replayRate <= 0) {
    chance *= up;
    return;
  }
  const double q = realRate / replayRate;
  if (q > 1) {
    chance *= up;
  } else if (q < 1) {
    chance *= down;
  }
}

void BatterHalf(game::ChanceTable& t) {
  game::GameState& g = game::Game();
  game::OutcomeState& o = g.Outcome;
  const store::PlayerRecord& b = game::Batter();
  const game::LineCounts real = game::Counts(b.Batting(1, o.PitcherHand));
  const game::LineCounts replay = game::Counts(b.Batting(2, o.PitcherHand));
  if (real.AtBats <= 49 || replay.AtBats <= 24) return;

  // The smaller the replay sample, the likelier the league balance factors come on top of the
  // nudges. From 120 replay at-bats on, or once the played share reaches 0.6, they no longer
  // apply.
  if (replay.AtBats < store::RandomInt(100) + 20) {
    const double r = store::NextRandom();
    if (0.3 + 0.3 * r > replay.AtBats / (real.AtBats + 1)) {
      const game::LeagueBalance& f = g.Balance;
      const int ph = o.PitcherHand;
      const int bh = o.BatterHand;
      t.HitChance *= f.HitRateFactors(ph, bh);
      t.WalkChance *= f.WalkRateFactors(ph, bh);
      t.DoubleChance *= f.DoubleShareFactors(ph, bh);
      t.TripleChance *= f.TripleShareFactors(ph, bh);
      t.HomeRunChance *= f.HomeRunShareFactors(ph, bh);
      t.HitByPitchChance *= f.HitByPitchRateFactors(ph, bh);
      t.StrikeoutChance *= f.StrikeoutRateFactors(ph, bh);
    }
  }

  // With 30 replay and 400 real at-bats the share is 30 / 401 = 0.075, so n is 1.18. A lagging
  // chance is multiplied by 1.18 and a leading one by 1 / 1.18, about 0.85.
  const double n = StepFactor(replay.AtBats / (real.AtBats + 1), {1.18, 1.14, 1.1, 1.07}, {0.08, 0.18, 0.3});
  const auto nudge = [&](double& chance, double realCount, double replayCount) {
    Nudge(chance, realCount / real.AtBats, replayCount / replay.AtBats, n, 1 / n);
  };
  const store::BattingStatLine& season = b.SeasonBatting;
  const game::LineCounts replayBoth = game::BothHands(b.Batting, 2);

  nudge(t.HitChance, real.Hits, replay.Hits);
  // A real average above .375 gets a further 5% cut while the replay runs ahead of it. This test
  // uses both pitcher hands together, unlike the nudge before it.
  if (g.GameEra == 0 && season.H / (season.AB + 1.0) > 0.375 && replayBoth.AtBats > store::RandomInt(30) + 20 &&
      replayBoth.Hits / replayBoth.AtBats > season.H / (season.AB + 1.0)) {
    t.HitChance *= 0.95;
  }
  nudge(t.WalkChance, real.Walks, replay.Walks);
  nudge(t.HomeRunChance, real.HomeRuns, replay.HomeRuns);
  if (g.GameEra == 0 && season.HR > store::RandomInt(5) + 45 && replayBoth.AtBats > store::RandomInt(30) + 20 &&
      replayBoth.HomeRuns / replayBoth.AtBats > season.HR / (season.AB + 1.0)) {
    t.HomeRunChance *= 0.95;
  }
  nudge(t.TripleChance, real.Triples, replay.Triples);
  nudge(t.DoubleChance, real.Doubles, replay.Doubles);
  nudge(t.HitByPitchChance, real.HitByPitch, replay.HitByPitch);
  // Later readers of the outcome state see the batter's own season and league from here on, in
  // place of the league 2 that ModernLeagues may have stored.
  o.BatterEraSeason = b.Season;
  o.BatterEraLeague = b.League;
  // Strikeouts of these early seasons are not used as a target, so the strikeout chance stays as
  // it was.
  const bool unrecorded = (b.League == 1 && b.Season < 1910) || (b.League == 2 && b.Season < 1913);
  if (!unrecorded) nudge(t.StrikeoutChance, real.Strikeouts, replay.Strikeouts);
}

void PitcherHalf(game::ChanceTable& t) {
  const game::OutcomeState& o = game::Game().Outcome;
  const store::PlayerRecord& p = game::Pitcher();
  const game::LineCounts real = game::Counts(p.Against(1, o.BatterHand));
  const game::LineCounts replay = game::Counts(p.Against(2, o.BatterHand));
  if (real.AtBats < 50 || replay.AtBats < 25) return;
  const double i = StepFactor(replay.AtBats / (real.AtBats + 1), {1.15, 1.12, 1.09, 1.03}, {0.07, 0.17, 0.37});
  // Hits are measured per at-bat plus walk here, while walks and strikeouts below are per at-bat.
  // An empty line gives 0, which Nudge treats as having no rate.
  const auto hitRate = [](const game::LineCounts& l) {
    return l.AtBats + l.Walks > 0 ? l.Hits / (l.AtBats + l.Walks) : 0;
  };
  const auto perAtBat = [](double count, const game::LineCounts& l) { return l.AtBats > 0 ? count / l.AtBats : 0; };
  Nudge(t.HitChance, hitRate(real), hitRate(replay), i, 1 / i);
  Nudge(t.WalkChance, perAtBat(real.Walks, real), perAtBat(replay.Walks, replay), i, 1 / i);
  // Strikeouts move by a fixed 5% either way, whatever share of the replay has been played.
  Nudge(t.StrikeoutChance, perAtBat(real.Strikeouts, real), perAtBat(replay.Strikeouts, replay), 1.05, 0.95);
}

}  // namespace

void ApplyReplayAccuracyCorrection() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const game::OutcomeState& o = g.Outcome;
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (TeamPlayedTooMuch(c.BattingSide) || TeamPlayedTooMuch(c.FieldingSide)) return;
  if (g.ChanceAnalysisOnly) {
    if (rules.AlternateRealityRatings == 0) BoundChancesToRecord();
    return;
  }
  const store::PlayerRecord& b = game::Batter();
  const store::PlayerRecord& p = game::Pitcher();
  if (game::ProjectionLeague() || UsesGenericSplitLines() || rules.UserCreatedLeague == 1) return;
  // The hands index the split tables in both halves, so they must be 1 or 2 before either half
  // runs.
  if (o.BatterHand < 1 || o.BatterHand > 2 || o.PitcherHand < 1 || o.PitcherHand > 2) return;
  // Ten at-bats are enough to go on, but BatterHalf needs 25. In between, only the pitcher's half
  // can change the table.
  if (b.Batting(2, o.PitcherHand).AB < 10 || o.Lineup != game::LineupKind::Pro || b.Season != p.Season) return;
  if (o.BatterUsagePenalized == 1 || o.PitcherUsagePenalized == 1) return;
  if (g.GameEra == 1 || (g.GameEra >= 2 && b.Season != o.GameEraSeason)) return;
  game::ChanceTable& t = g.Outcome.Chances;
  BatterHalf(t);
  if (g.GameEra >= 2 && p.Season != o.GameEraSeason) return;
  PitcherHalf(t);
}

}  // namespace zephra::engine
