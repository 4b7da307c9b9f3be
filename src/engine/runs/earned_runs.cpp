#include "engine/runs/earned_runs.h"

#include <algorithm>
#include <cstdint>

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

bool ExtraInningRunnerRuleApplies(const game::GameCounts& c) {
  return c.Inning > c.ScheduledInnings && store::League().LeagueRules.ExtraInningsRunnerOn2nd != 0;
}

// E3: the outs each pitcher from the responsible one on lost to misplays
// before he was replaced, added to the reconstructed outs.
int OutsWithThoseLostEarlier(const game::GameState& g, int responsible) {
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  int outs = c.OutsAfterPlay;
  const int inField = c.Fielders(side, 1);
  const int used = std::min(g.PitchersUsedCount[side], 30);
  if (used <= 1 || responsible <= 0 || responsible == inField) return outs;
  int from = 0;
  for (int i = 1; i <= used; ++i) {
    if (g.PitchersUsed(side, i) == responsible) from = i;
  }
  if (from == 0) return outs;
  for (int i = from; i <= used; ++i) {
    const int pitcher = g.PitchersUsed(side, i);
    if (pitcher == inField || !IsGamePlayer(side, pitcher)) continue;
    outs += g.Runs.PitcherExitReconstructedOuts(side, pitcher) - g.Runs.PitcherExitOuts(side, pitcher);
  }
  return outs;
}

bool WalkOffOnMisplay(const game::GameState& g) {
  const game::GameCounts& c = g.Counts;
  const game::ResultCode code = g.Play.Result;
  const bool misplay = code == game::ResultCode::GroundBallError || code == game::ResultCode::FlyOutError ||
                       code == game::ResultCode::PopOutError || code == game::ResultCode::PassedBall;
  return c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && c.TeamRuns[1] == c.TeamRuns[2] &&
         (misplay || g.Scoring.PlayFinished);
}

// E8: whether the play would have driven the runner in without any misplay.
bool CleanPlayScoresHim(const game::GameState& g) {
  const game::GameCounts& c = g.Counts;
  switch (g.Play.Result) {
    case game::ResultCode::HomeRun:
    case game::ResultCode::Triple:
      return true;
    case game::ResultCode::Double:
      return g.Scoring.DeepDouble || c.Outs == 2;
    case game::ResultCode::Single:
    case game::ResultCode::GroundBall:
    case game::ResultCode::Walk:
    case game::ResultCode::HitByPitch:
    case game::ResultCode::IntentionalWalk:
      return c.BaseSituation == game::BaseState::Loaded;
    default:
      return false;
  }
}

}  // namespace

int ChargeRunBeforeRecord(int b) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // E1: a runner nobody was charged with is the current pitcher's, except
  // the runner placed on second to start an extra inning.
  if (c.Inning <= c.ScheduledInnings && c.RunnerChargedPitcher[b] == 0) {
    c.RunnerChargedPitcher[b] = static_cast<std::uint8_t>(c.CurrentPitcher);
    c.RunnerResponsiblePitcher[b] = c.CurrentPitcher;
  }
  // E2: a responsible pitcher whose game runs are all earned hands the
  // charge to the pitcher charged with the runner.
  const int responsible = c.RunnerResponsiblePitcher[b];
  const int charged = c.RunnerChargedPitcher[b];
  if (responsible > 0 && charged != 0 && responsible != charged && IsGamePlayer(c.FieldingSide, responsible)) {
    const store::PitchingStatLine& game = store::Sides().SidePlayers(c.FieldingSide, responsible).Pitching[3];
    if (game.ER >= game.R) c.RunnerResponsiblePitcher[b] = charged;
  }
  const int outs = OutsWithThoseLostEarlier(g, c.RunnerResponsiblePitcher[b]);
  if (outs >= 3) c.RunnerResponsiblePitcher[b] = 0;
  // E4: the batter whose at-bat a dropped foul extended scores unearned.
  if (g.PlateAppearance.DroppedFoulThisAtBat) {
    for (int position = 1; position <= 5; ++position) {
      if (c.RunnerOnBase[position] == c.CurrentBatter) c.RunnerResponsiblePitcher[position] = 0;
    }
  }
  if (WalkOffOnMisplay(g)) c.RunnerResponsiblePitcher[b] = 0;
  // E6: a home run clears the misplay reconstruction.
  if (g.Play.Result == game::ResultCode::HomeRun) {
    c.RunnerScoredMark = {};
    c.RunnerMisplayBases = {};
  }
  return outs;
}

void ChargeRunAfterRecord(int b) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // E7: the inning should already have been over.
  if (c.OutsAfterPlay > 2) {
    c.RunnerResponsiblePitcher[b] = 0;
    for (int base = 1; base <= 3; ++base) {
      c.RunnerResponsiblePitcher[base] = 0;
      c.RunnerMisplayBases[base] = 0;
    }
  }
  // E8: earned after all when a clean play would have scored him, in an
  // inning without errors.
  const int column = game::LineScoreColumn(c.Inning);
  if (c.RunnerResponsiblePitcher[b] == 0 && c.RunnerReachedOnPassedBall[b] != 1 &&
      c.InningErrors(c.FieldingSide, column) == 0 && g.Play.Result != game::ResultCode::PassedBall &&
      !ExtraInningRunnerRuleApplies(c) && CleanPlayScoresHim(g)) {
    c.RunnerResponsiblePitcher[b] = c.RunnerChargedPitcher[b];
    c.RunnerMisplayBases[b] = 0;
  }
}

void ReviewEarnedRuns() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  if (batting < 1 || batting > 2 || fielding < 1 || fielding > 2) return;
  const int column = game::LineScoreColumn(c.Inning);
  const int inningRuns = c.InningRuns(batting, column);
  const bool misplays = c.InningPassedBalls(fielding, column) > 0 || c.InningErrors(fielding, column) > 0;
  if (inningRuns <= 0 || !misplays) return;
  int takenBack = 0;
  for (int position = 4; position <= 19; ++position) {
    const int pitcher = c.RunnerResponsiblePitcher[position];
    if (c.RunnerOnBase[position] <= 0 || c.RunnerScoredMark[position] != 1 || pitcher <= 0) continue;
    if (position - c.RunnerMisplayBases[position] > 3) continue;
    if (!IsGamePlayer(fielding, pitcher)) continue;
    if (g.PlayoffGame) {
      std::int16_t& earned = store::Sides().SidePlayoffStats(fielding, pitcher).PlayoffPitching.ER;
      if (earned > game::GameStart().PlayoffPitchingAtGameStart(fielding, pitcher).ER) --earned;
      continue;
    }
    store::PlayerRecord& record = store::Sides().SidePlayers(fielding, pitcher);
    if (takenBack <= inningRuns && record.Pitching[3].ER > 0) {
      ++takenBack;
      LowerAboveZero(record.Pitching[2].ER);
      --record.Pitching[3].ER;
    }
  }
}

}  // namespace zephra::engine
