#include "engine/credits/fielding_credits.h"
#include "engine/frame/play_people.h"
#include "engine/frame/play_runners.h"
#include "engine/game/number_text.h"
#include "engine/game/play_lines.h"
#include "engine/hits/home_run/home_run_distance.h"
#include "engine/hits/home_run/home_run_steps.h"
#include "engine/outcome/matchup_players.h"
#include "engine/runs/runner_positions.h"
#include "engine/saves/highlights.h"
#include "engine/state.h"
#include "narration/state.h"

namespace zephra::engine {

namespace {

std::string_view NameOf(int slot) {
  const store::PlayerRecord* player = PlayerAt(Game().Counts.BattingSide, slot);
  return player != nullptr ? TrimmedText(player->LastName.Raw()) : std::string_view();
}

void DescribeEnteredOuts() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  FixedLine<120>& description = g.Scoring.PlayDescription;
  for (int base = 3; base >= 1; --base) {
    const int final = g.Manual.ManualRunnerFinalBase[base];
    if (g.Scoring.RunnerPlayerSlots[base] <= 0 || final == base || final >= 0) continue;
    description += ", ";
    description += NameOf(c.RunnerOnBase[base]);
    if (final == -4) {
      description += " out at home";
    } else {
      description += " out at ";
      description += narration::Names().OrdinalTexts[-final];
    }
  }
}

// A runner entered as out leaves the bases and counts as an out; left on
// his base he would still be there after the home run.
void PutOutEnteredRunners() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  for (int base = 3; base >= 1; --base) {
    if (g.Scoring.RunnerPlayerSlots[base] <= 0 || g.Manual.ManualRunnerFinalBase[base] >= 0) continue;
    ++c.Outs;
    ++c.OutsAfterPlay;
    CreditPitcherOut();
    c.CurrentRunnerBase = base;
    ClearBase();
  }
}

void ScoreEntered() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  for (int base = 3; base >= 0; --base) {
    const int slot = base == 0 ? c.CurrentBatter : g.Scoring.RunnerPlayerSlots[base];
    if (slot <= 0 || g.Manual.ManualRunnerFinalBase[base] != 4 || c.RunnerOnBase[base] == 0) continue;
    const std::string_view name = NameOf(c.RunnerOnBase[base]);
    if (ScoreRunnerFrom(base)) return;
    AddPlayLine({name, " scored"});
    if (g.Manual.ManualErrorTotal >= 1) KeepRunnerBeyondHome();
  }
}

void EndGameIfOver() {
  GameState& g = Game();
  const GameCounts& c = g.Counts;
  if (c.Inning < c.ScheduledInnings) return;
  const int visitors = c.TeamRuns[1];
  const int home = c.TeamRuns[2];
  if (c.Outs >= 3 && ((c.BattingSide == 1 && visitors < home) || (c.BattingSide == 2 && home < visitors))) {
    g.GameOver = true;
  }
  if (c.BattingSide == 2 && home > visitors) {
    g.GameOver = true;
    g.Runs.WalkOffOutsNote = NumberText(c.Outs).View();
    g.Runs.WalkOffOutsNote += " out when winning run scored";
    SaveHighlight();
  }
}

}  // namespace

void ResolveEnteredHomeRun() {
  GameState& g = Game();
  GameCounts& c = g.Counts;
  CurrentPlay& play = g.Play;
  ComputeHomeRunDistance();
  c.RunnerOnBase[0] = c.CurrentBatter;
  c.RunnerChargedPitcher[0] = static_cast<std::uint8_t>(c.CurrentPitcher);
  c.RunnerResponsiblePitcher[0] = c.CurrentPitcher;
  g.Scoring.PlayDescription = BatterName();
  g.Scoring.PlayDescription += " hit a home run ";
  g.Scoring.PlayDescription += HomeRunPlaceText();
  WriteHomeRunBoxNote();
  NoteHomeRunDistance();
  play.PlayLines = {};
  play.PlayLineCount = 0;
  AddPlayLine({g.Scoring.PlayDescription.View()});
  DescribeEnteredOuts();
  PutOutEnteredRunners();
  ScoreEntered();
  EndGameIfOver();
}

}  // namespace zephra::engine
