#include "engine/frame/play_runners.h"

#include "engine/credits/fielding_credits.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runs/runner_positions.h"
#include "engine/runs/score_runner.h"
#include "engine/state.h"

namespace zephra::engine {

void AdvanceRunnerFrom(int base) {
  Game().Counts.CurrentRunnerBase = base;
  AdvanceRunner();
}

bool ScoreRunnerFrom(int base) {
  GameState& g = Game();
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
  GameState& g = Game();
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
  GameCounts& c = Game().Counts;
  c.RunnerOnBase[1] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

void SettleBases() {
  GameCounts& c = Game().Counts;
  c.BaseSituation = BasesFromRunners(c);
  int highest = 0;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) highest = base;
  }
  Game().Play.DecisionBase = highest;
}

}  // namespace zephra::engine
