/*
 * Settles a fly out whose runners' final bases were typed in by hand. The description is written
 * first, then the entered runners are read once into an array that serves the outs, the moves and
 * the credits. All steps work on the shared game state, so their order counts: the lead runner is
 * looked up before the batter joins the runners, and a false from PlayEnteredRunners ends the work
 * before any credit is given.
 */
#include <array>
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/credits/sacrifice_credits.h"
#include "engine/frame/entered_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr std::array<std::string_view, 10> kCaughtBy = {
    "",          "to the pitcher", "to the catcher", "to first", "to second",
    "to third",  "to short",       "to left",        "to center", "to right"};

bool WithError() { return game::Game().Manual.ManualEntryResult == std::string_view("FO+E"); }

// The run of the lead runner is unearned when the fly was dropped.
void UnearnLeadRunner() {
  game::GameCounts& c = game::Game().Counts;
  // The search runs down from third and stops at the first runner found, so the others keep their
  // pitcher. Empty bases change nothing.
  for (int base = 3; base >= 1; --base) {
    if (c.RunnerOnBase[base] == 0) continue;
    c.RunnerResponsiblePitcher[base] = 0;
    return;
  }
}

void DescribeEnteredCatch() {
  game::GameState& g = game::Game();
  game::CurrentPlay& play = g.Play;
  const int position = play.FielderPosition;
  g.Scoring.PlayDescription = game::BatterName();
  g.Scoring.PlayDescription += " flied out ";
  // Position 8 gives "to center"; a number outside 1 to 9 uses index 0, which keeps the lookup
  // inside the array.
  g.Scoring.PlayDescription += kCaughtBy[static_cast<std::size_t>(position >= 1 && position <= 9 ? position : 0)];
  // Lines and count are cleared together, so the description starts the play's lines afresh.
  play.PlayLines = {};
  play.PlayLineCount = 0;
  game::AddPlayLine({g.Scoring.PlayDescription.View()});
  g.Scoring.PutoutPosition = position;
}

}  // namespace

void ResolveEnteredFlyOut() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (WithError()) UnearnLeadRunner();
  PutBatterInRunnerSlot();
  DescribeEnteredCatch();
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeEnteredOuts(runners);
  // A runner put out after the catch makes a double play of the fielding side.
  if (!PlayEnteredRunners(runners, [] { ++game::Game().Counts.TeamDoublePlays[game::Game().Counts.FieldingSide]; })) return;
  for (int runner = 3; runner >= 0; --runner) {
    // A negative Final marks a runner who was put out; index 0 is included after the three bases.
    if (runners[static_cast<std::size_t>(runner)].Final < 0) CreditEnteredOut(runner);
  }
  NoteEnteredBatterBase();
  NoteEnteredErrors();
  if (!WithError()) {
    // Final 4 is home. Runners from third and second are looked at, not the one from first, and if
    // both scored the credit is called twice.
    for (int base = 3; base >= 2; --base) {
      if (runners[static_cast<std::size_t>(base)].Slot == 0 || runners[static_cast<std::size_t>(base)].Final != 4) {
        continue;
      }
      c.CurrentRunnerBase = 4;
      CreditSacrificeFly();
    }
  }
  if (g.Manual.ManualOutCount >= 2) CreditFieldingChances();
}

}  // namespace zephra::engine
