/*
 * Records the result of each runner's steal from first and third. RunnerSafe, set by the caller,
 * chooses between a steal and a caught stealing, and each branch writes the notation, the credits
 * and the note. An out also clears the runner's base here, and a steal of home scores him, but a
 * runner safe at second is left for the caller to advance.
 */
#include <string_view>

#include "engine/credits/fielding_credits.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runs/runner_positions.h"
#include "engine/steals/first_and_third.h"
#include "engine/steals/steal_credits.h"
#include "engine/steals/steal_steps.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/parts/player_names.h"
#include "game/state.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

// Joins with a comma, so that the results of both runners can stand in one description.
void Describe(int slot, std::string_view what) {
  game::GameState& g = game::Game();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  if (!description.Empty()) description += ", ";
  description += game::PlayerLastName(g.Counts.BattingSide, slot);
  description += what;
}

// An assist of 0 means that nobody gets one.
void Credit(int putout, int assist) {
  game::PlayScoring& s = game::Game().Scoring;
  if (assist != 0) {
    s.AssistPosition = assist;
    CreditAssist();
  }
  s.PutoutPosition = putout;
  CreditPutout();
}

// The out ends the runner's stay on `base`.
void RunnerOut(int base) {
  game::GameCounts& c = game::Game().Counts;
  c.CurrentRunnerBase = base;
  ClearBase();
}

void CaughtStealingSecond(int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // ThrowTargetBase is used here as the base the runner left, which the steal phase sets to 1. The
  // range tests keep both lookups inside their arrays, and they are made before RunnerOut clears
  // the base.
  const int target = g.Step.ThrowTargetBase;
  ++c.Outs;
  const bool charged = target >= 1 && target <= 3 && c.RunnerResponsiblePitcher[target] != 0;
  const bool runnerBehind = target >= 2 && target <= 4 && c.RunnerOnBase[target - 1] != 0;
  if (charged || runnerBehind) ++c.OutsAfterPlay;
  CreditCaughtStealing(slot, 2);
  CreditPitcherOut();
  Credit(g.Play.RelayPosition, target != 3 ? kCatcher : 0);
  Describe(slot, " caught stealing 2nd");
  RunnerOut(target);
  const char cell[] = {'C', 'S', '2', '(', '2', static_cast<char>('0' + g.Play.RelayPosition), ')', ' '};
  AppendNotationAsIs(std::string_view(cell, sizeof cell));
  // The strikeout and this out make a double play, credited to the fielder who took the throw, to
  // the catcher and to the team.
  if (g.Play.Steal.StrikeThreeOnSteal) {
    game::AddPlayLine({game::OneIn(10) ? "strike em' out throw em' out DP!" : "double play!"});
    CreditDoublePlay(g.Play.RelayPosition);
    CreditDoublePlay(kCatcher);
    ++c.TeamDoublePlays[c.FieldingSide];
  }
  g.Play.RunnerNameText = game::PlayerLastName(c.BattingSide, slot);
  NoteCaughtStealing(slot);
}

// The catcher tags the runner. Only an infielder who cut the catcher's
// throw on this play and threw home earns an assist, and then the catcher
// one for his throw; on a straight steal of home the catcher's putout is
// his one credit.
void CaughtStealingHome(int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const game::StealPlay& steal = g.Play.Steal;
  ++c.Outs;
  ++c.OutsAfterPlay;
  // Both are tested because CoveringPosition is also set when the throw goes through, so on its
  // own it does not show a cut.
  const bool cut = steal.CutThrowDecision && steal.CoveringPosition != 0;
  g.Play.RelayPosition = cut ? steal.CoveringPosition : kCatcher;
  CreditCaughtStealing(slot, 4);
  CreditPitcherOut();
  Credit(kCatcher, cut ? kCatcher : 0);
  if (cut) {
    g.Scoring.AssistPosition = steal.CoveringPosition;
    CreditAssist();
  }
  Describe(slot, " caught stealing home");
  AppendNotationAsIs("CSh(2u) ");
  NoteCaughtStealing(slot);
  RunnerOut(3);
}

}  // namespace

void ResolveStealOfSecond() {
  game::GameState& g = game::Game();
  // NoThrowOn clears PlayFinished first, so the next line does not force the runner safe and the
  // result already set stands.
  if (g.Play.Calls.NoThrowOn) g.Scoring.PlayFinished = false;
  if (g.Scoring.PlayFinished) SetRunnerSafe(true);
  const int slot = g.Counts.RunnerOnBase[1];
  if (!RunnerSafe()) {
    CaughtStealingSecond(slot);
    return;
  }
  AppendNotationAsIs("SB2 ");
  CreditSteal(slot, 2, true);
}

void ResolveStealOfHome() {
  game::GameState& g = game::Game();
  const int slot = g.Counts.RunnerOnBase[3];
  if (!RunnerSafe()) {
    CaughtStealingHome(slot);
    return;
  }
  // The slot was read above, while the runner was still on third, and the steal is credited before
  // he scores.
  g.Play.StealRunnerSlot = slot;
  AppendNotationAsIs("SBh ");
  // The byte counts of steals allowed are held as on a steal of second.
  CreditSteal(slot, 4, true);
  // The result is not used here; the callers look at GameOver instead.
  ScoreFromThirdWithoutRbi();
}

}  // namespace zephra::engine
