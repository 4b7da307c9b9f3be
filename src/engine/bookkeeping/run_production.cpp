#include "engine/bookkeeping/run_production.h"

#include <algorithm>

#include "engine/outcome/plate_appearance_draw.h"
#include "game/helpers/matchup_players.h"

namespace zephra::engine {

namespace {

int BaseRunning(int base) {
  const store::PlayerRecord* runner = game::RunnerAt(base);
  return runner != nullptr ? runner->BaseRun : 0;
}

// A runner's share of the hits that may or may not score him.
double BorderlineShare(int rating, int outs) {
  return outs < 2 ? rating / 11.0 * 0.8 + 0.2 : rating / 11.0 * 0.4 + 0.6;
}

// The runner on third scoring on an out in play with fewer than two outs:
// the fly outs, 78 in 100 of them deep enough and more of them for a fast
// runner, and a fifth of the grounders (two fifths with the bases loaded).
double OutInPlayTerm(const game::ChanceTable& t, bool loaded) {
  double groundShare = LeagueGroundBallShare() + BatterTypeShift(game::Batter().BatterGB) +
                       PitcherTypeShift(game::Pitcher().PitcherType);
  groundShare = std::clamp(groundShare, 0.0, 100.0) / 100;
  const double outsInPlay =
      std::max(0.0, 1000 - t.HitChance - t.WalkChance - t.HitByPitchChance - t.StrikeoutChance);
  const double runner = BaseRunning(3) / 11.0 * 0.4 + 0.6;
  return outsInPlay * ((1 - groundShare) * 0.78 * runner + groundShare * (loaded ? 0.4 : 0.2));
}

}  // namespace

void ComputeRunProductionValue() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  const game::ChanceTable& t = o.Chances;
  const int outs = c.Outs;
  const double singles = std::max(0.0, t.HitChance - t.DoubleChance - t.TripleChance - t.HomeRunChance);
  c.BaseSituation = game::BasesFromRunners(c);
  const bool loaded = c.BaseSituation == game::BaseState::Loaded;

  o.RunValues = {};
  int slot = 1;
  if (game::Occupied(c.BaseSituation, 3)) {
    double v = t.HitChance + (loaded ? t.WalkChance + t.HitByPitchChance : 0);
    if (outs < 2) v += OutInPlayTerm(t, loaded);
    o.RunValues[slot++] = v;
  }
  if (game::Occupied(c.BaseSituation, 2)) {
    o.RunValues[slot++] = t.DoubleChance + t.TripleChance + BorderlineShare(BaseRunning(2), outs) * singles;
  }
  if (game::Occupied(c.BaseSituation, 1)) {
    o.RunValues[slot++] = t.TripleChance + BorderlineShare(BaseRunning(1), outs) * t.DoubleChance;
  }
  o.RunValues[slot] = t.HomeRunChance;

  double sum = 0;
  for (double& value : o.RunValues) {
    value /= 10;
    sum += value;
  }
  o.RunProductionPercent = std::min(sum, 100.0);
}

}  // namespace zephra::engine
