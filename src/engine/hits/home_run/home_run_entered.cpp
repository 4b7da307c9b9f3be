/*
 * Finishes a home run whose runners were entered by hand. It rebuilds the description and the play
 * lines from scratch, then applies one list of entered runners, indexed by starting base with the
 * batter at 0: first the outs, then the runs, and last the test for the end of the game, which
 * reads the outs and scores those steps leave.
 */
#include "engine/credits/fielding_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_runners.h"
#include "engine/hits/home_run/home_run_distance.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/runs/runner_positions.h"
#include "engine/saves/highlights.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

// A runner entered as out leaves the bases and counts as an out; left on
// his base he would still be there after the home run.
void PutOutEnteredRunners(const std::array<EnteredRunner, 4>& runners) {
  game::GameCounts& c = game::Game().Counts;
  for (int base = 3; base >= 1; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    // Slot 0 is an empty base and a negative Final an out. The loop stops at first base, so the
    // batter is never put out.
    if (r.Slot == 0 || r.Final >= 0) continue;
    ++c.Outs;
    ++c.OutsAfterPlay;
    CreditPitcherOut();
    c.CurrentRunnerBase = base;
    ClearBase();
  }
}

void ScoreEntered(const std::array<EnteredRunner, 4>& runners) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    // A Final of 4 is home; a runner who stopped short stays on his base.
    if (r.Slot == 0 || r.Final != 4 || c.RunnerOnBase[base] == 0) continue;
    // A true result stops the scoring at once: no line for this runner and no run for those behind
    // him.
    if (ScoreRunnerFrom(base)) return;
    game::AddPlayLine({r.Name, " scored"});
    if (g.Manual.ManualErrorTotal >= 1) KeepRunnerBeyondHome();
  }
}

void EndGameIfOver() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (c.Inning < c.ScheduledInnings) return;
  const int visitors = c.TeamRuns[1];
  const int home = c.TeamRuns[2];
  // A tie ends nothing, and neither does a third out while the batting side leads.
  if (c.Outs >= 3 && ((c.BattingSide == 1 && visitors < home) || (c.BattingSide == 2 && home < visitors))) {
    g.GameOver = true;
  }
  if (c.BattingSide == 2 && home > visitors) {
    g.GameOver = true;
    g.Runs.WalkOffOutsNote = game::NumberText(c.Outs).View();
    g.Runs.WalkOffOutsNote += " out when winning run scored";
    SaveHighlight();
  }
}

}  // namespace

void ResolveEnteredHomeRun() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  ComputeHomeRunDistance();
  PutBatterInRunnerSlot();
  g.Scoring.PlayDescription = game::BatterName();
  g.Scoring.PlayDescription += " hit a home run ";
  g.Scoring.PlayDescription += HomeRunPlaceText();
  WriteHomeRunBoxNote();
  // Appends to the description, so it must follow the text above and precede its copy into the
  // play lines.
  NoteHomeRunDistance();
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({g.Scoring.PlayDescription.View()});
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeEnteredOuts(runners);
  PutOutEnteredRunners(runners);
  ScoreEntered(runners);
  EndGameIfOver();
}

}  // namespace zephra::engine
