/*
 * Turns one runner's arrival at home into a run, taking the note, charges, credits, score, lead,
 * end of game and pitchers of record in a fixed order. The steps before the score goes up see the
 * old team totals, those after it the new ones. Guards at the top drop a call with a position,
 * slot or side out of range, a repeated run on one pitch, or a game already over.
 */
#include "engine/runs/score_runner.h"

#include "engine/credits/credit_guards.h"
#include "engine/runs/earned_runs.h"
#include "engine/runs/pitchers_of_record.h"
#include "engine/runs/run_credits.h"
#include "engine/runs/runner_positions.h"
#include "engine/runs/runs_batted_in.h"
#include "engine/runs/scoring_note.h"
#include "engine/saves/highlights.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

bool HomeSideWinsInLastInning(const game::GameCounts& c) {
  return c.BattingSide == 2 && c.Inning >= c.ScheduledInnings && c.TeamRuns[2] > c.TeamRuns[1];
}

void EndGameIfDecided(int b) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Inning < c.ScheduledInnings) return;
  // On a home run the game ends with the batter's own run: the runs before
  // it decide nothing, so the walk-off is noted and saved once.
  if (g.Play.Result == game::ResultCode::HomeRun && b != 0) return;
  const int batting = c.BattingSide;
  // With three outs the game also ends when the batting side still trails after this run.
  if (c.Outs == 3 && c.TeamRuns[batting] < c.TeamRuns[3 - batting]) g.GameOver = true;
  if (HomeSideWinsInLastInning(c)) {
    g.GameOver = true;
    game::FixedLine<40>& note = g.Runs.WalkOffOutsNote;
    note = game::NumberText(c.Outs).View();
    note += " out when winning run scored";
    SaveHighlight();
  }
}

// A runner who owes his progress to misplays stays at home for the
// earned-run review; any other leaves the bases.
void LeaveOrKeepRunner(int b) {
  game::GameCounts& c = game::Game().Counts;
  if (c.RunnerMisplayBases[b] == 0) {
    ClearBase();
    return;
  }
  // From position 4 these copies change nothing; from a lower one they bring the runner to home.
  c.RunnerOnBase[4] = c.RunnerOnBase[b];
  c.RunnerResponsiblePitcher[4] = c.RunnerResponsiblePitcher[b];
  c.RunnerMisplayBases[4] = c.RunnerMisplayBases[b];
}

}  // namespace

void ScoreRunner() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int b = c.CurrentRunnerBase;
  if (b < 0 || b > 4 || g.GameOver) return;
  const int r = c.RunnerOnBase[b];
  if (r < 0 || r > store::kRosterSlots) return;
  if (g.Play.Result != game::ResultCode::HomeRun && g.Runs.ScoredThisPitch[r]) return;
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  if (batting < 1 || batting > 2 || fielding < 1 || fielding > 2) {
    ReportSkippedCredit("ScoreRunner", "side", batting);
    return;
  }

  const int inField = c.Fielders(fielding, 1);
  if (inField >= 0 && inField <= store::kSpareSlot) ++g.Runs.PitcherRunsThisInning[inField];
  // The note adds this run itself, so it must be written before TeamRuns rises.
  WriteScoringNote(r);
  if (g.PlateAppearance.PlateAppearanceBatter != r) ++g.PlateAppearance.PlateAppearanceRunnersScored;
  // The charge is split around ClearRecordWhileLevel: the first part sees the record as it stood,
  // the second what that call leaves.
  const int reconstructedOuts = ChargeRunBeforeRecord(b);
  ClearRecordWhileLevel();
  ChargeRunAfterRecord(b);
  g.Scoring.RunBattedInFlag = DecideRunBattedIn(b, r, reconstructedOuts);
  // Slot 0 names no player, but the run still counts for the team below.
  if (r != 0) CreditRun(b, r);

  ++c.TeamRuns[batting];
  ++c.InningRuns(batting, game::LineScoreColumn(c.Inning));
  const bool walkOff = HomeSideWinsInLastInning(c);
  if (walkOff) g.Scoring.WalkOffFlag = true;
  const int sideBefore = FollowLeadChange();
  EndGameIfDecided(b);
  if (g.GameOver) g.ZoomTarget = std::string_view("N");
  NamePitchersOfRecord(sideBefore, b);
  LeaveOrKeepRunner(b);
  // The review comes last, once LeaveOrKeepRunner has settled whether this runner stays at home
  // for it.
  if (walkOff) ReviewEarnedRuns();
}

}  // namespace zephra::engine
