/*
 * Resolves a hit for which the final base of the batter and of the runners was entered by hand.
 * ResolveEnteredHit opens the play lines with the batter's name and verb, then goes from third
 * base down to the batter, who counts as base 0. A final base above the starting one moves the
 * runner; a negative one sends him to PutOutEntered. The rules passed in supply the wording and
 * the out handling, so singles and triples share this path.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/hits/entered_hit.h"
#include "engine/hits/single_steps.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/league/league_tables.h"

namespace zephra::engine {

namespace {

std::string_view Ordinal(int base) { return narration::Names().OrdinalTexts[base]; }

void PutOutEntered(int base, const EnteredRunner& r, const EnteredHitRules& rules) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ++c.Outs;
  CreditPitcherOut();
  // With SoleErrorTakesOut set and exactly one manual error, the out goes into Outs but not into
  // OutsAfterPlay.
  if (!rules.SoleErrorTakesOut || g.Manual.ManualErrorTotal != 1) ++c.OutsAfterPlay;
  // A negative Final names the base of the out: -4 reads "home", -2 takes OrdinalTexts[2].
  game::AddPlayLine({r.Name, " out at ", r.Final == -4 ? std::string_view("home") : Ordinal(-r.Final)});
  if (base == 0) {
    c.RunnerOnBase[0] = 0;
    c.RunnerResponsiblePitcher[0] = 0;
    c.RunnerChargedPitcher[0] = 0;
  } else {
    c.CurrentRunnerBase = base;
    ClearBase();
  }
  if (!rules.OutNote.empty()) AppendNotation(rules.OutNote);
  CreditEnteredOut(base);
}

}  // namespace

bool PlayEnteredByHand() {
  return game::PlayEnteredInFull();
}

void ResolveEnteredSingle() { ResolveEnteredHit({.Verb = " singled"}); }

void ResolveEnteredHit(const EnteredHitRules& rules) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::CurrentPlay& play = g.Play;
  PutBatterInRunnerSlot();
  play.PlayLines = {};
  play.PlayLineCount = 0;
  g.Scoring.PlayDescription = game::BatterName();
  g.Scoring.PlayDescription += rules.Verb;
  game::AddPlayLine({g.Scoring.PlayDescription.View()});

  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeEnteredOuts(runners);
  for (int base = 3; base >= 0; --base) {
    const EnteredRunner& r = runners[static_cast<std::size_t>(base)];
    if (g.GameOver || r.Slot == 0) continue;
    if (r.Final > base) MoveEnteredRunner(base, r, {.BatterMark = rules.BatterMark});
    // Once three outs stand, further entered outs are passed over, so Outs does not climb past
    // three here.
    if (r.Final < 0 && c.Outs < 3) PutOutEntered(base, r, rules);
  }
  NoteEnteredErrors();
  // This waits until the loop is done, because slot 1 may still hold the runner who started on
  // first.
  if (runners[0].Final == 1 && !g.GameOver) {
    c.RunnerOnBase[1] = c.CurrentBatter;
    c.RunnerChargedPitcher[1] = static_cast<std::uint8_t>(c.CurrentPitcher);
    c.RunnerResponsiblePitcher[1] = c.CurrentPitcher;
  }
  SettleBases();
}

}  // namespace zephra::engine
