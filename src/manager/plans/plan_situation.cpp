/*
 * Copies the inning, count, score and runners into one snapshot for a side's pre-pitch plans, and
 * holds the one ManagerCalls record that callers share by reference.
 */
#include "manager/plans/plan_situation.h"

#include "manager/plans/plan_calls.h"

#include <cstdlib>

#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::manager {

PlanSituation ReadPlanSituation(int side) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // Must come before the snapshot is filled, because `s.bases` is read from it below.
  c.BaseSituation = game::BasesFromRunners(c);
  PlanSituation s;
  s.side = side;
  s.other = 3 - side;
  s.inning = c.Inning;
  s.scheduled = c.ScheduledInnings;
  s.outs = c.Outs;
  s.balls = c.Balls;
  s.strikes = c.Strikes;
  // Behind 3 to 5 gives 2; ahead 5 to 3 gives -2.
  s.trailBy = c.TeamRuns[s.other] - c.TeamRuns[side];
  s.difference = std::abs(s.trailBy);
  s.bases = c.BaseSituation;
  s.pitchByPitch = g.PitchByPitchMode == 1;
  return s;
}

double Uniform() { return store::NextRandom(); }

}  // namespace zephra::manager

namespace zephra::manager {

ManagerCalls& Calls() {
  static ManagerCalls calls;
  return calls;
}

}  // namespace zephra::manager
