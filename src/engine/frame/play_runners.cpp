/*
 * Moves, scores and retires runners by setting fields of the shared game state and then calling
 * services that take no base or position argument. The base or fielder must therefore be stored
 * before each call.
 */
#include "engine/frame/play_runners.h"

#include "engine/credits/fielding_credits.h"
#include "engine/runs/runner_positions.h"
#include "engine/runs/score_runner.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"

namespace zephra::engine {

void AdvanceRunnerFrom(int base) {
  game::Game().Counts.CurrentRunnerBase = base;
  AdvanceRunner();
}

bool ScoreRunnerFrom(int base) {
  game::GameState& g = game::Game();
  // A runner on second is advanced from 2 and from 3; CurrentRunnerBase is then set to 4 for
  // ScoreRunner.
  for (int at = base; at < 4; ++at) AdvanceRunnerFrom(at);
  g.Counts.CurrentRunnerBase = 4;
  ScoreRunner();
  return g.GameOver;
}

bool ScoreAndKeepRunnerFrom(int base) {
  if (ScoreRunnerFrom(base)) return true;
  KeepRunnerBeyondHome();
  return false;
}

void RecordOutOnBase(int base, int putout, int assist) {
  game::GameState& g = game::Game();
  ++g.Counts.Outs;
  ++g.Counts.OutsAfterPlay;
  CreditPitcherOut();
  g.Scoring.PutoutPosition = putout;
  CreditPutout();
  if (assist > 0) {
    g.Scoring.AssistPosition = assist;
    CreditAssist();
  }
  g.Counts.CurrentRunnerBase = base;
  ClearBase();
}

void BatterReachesFirst() {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

void SettleBases() {
  game::GameCounts& c = game::Game().Counts;
  c.BaseSituation = game::BasesFromRunners(c);
  int highest = 0;
  // Bases are read upwards and the last occupied one wins: runners on 1 and 3 give 3.
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) highest = base;
  }
  game::Game().Play.DecisionBase = highest;
}

}  // namespace zephra::engine
