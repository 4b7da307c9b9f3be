/*
 * Settles grounders with a runner on third, alone or with another on second. RunnerGoesOnGrounder
 * says whether he runs, and RunnerWasGoing remembers whether he was already sent before this code
 * let him break on his own. The break is decided before the throw to first; only when the throw is
 * settled is it known whether his run counts.
 */
#include <string_view>

#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/grounders/grounder_resolvers.h"
#include "engine/grounders/grounder_steps.h"
#include "engine/grounders/throw_to_first.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kHome = 4;

bool Going() { return game::Game().Play.Throw.RunnerGoesOnGrounder == std::string_view("Y"); }

void SendRunner() {
  game::Game().Play.Throw.RunnerGoesOnGrounder = std::string_view("Y");
  AdvanceWhenFree(3);
}

// Early in the game a fast runner on third may break for home on his own.
void RunnerMayBreak() {
  const game::GameState& g = game::Game();
  // Saved before the flag can be set below; otherwise a break of his own would look like one
  // already called.
  game::Game().Play.GroundBall.RunnerWasGoing = Going();
  // Speed 8 is enough on a draw of 1 (1 + 7 = 8) but not on a draw of 2.
  if (g.Counts.Inning < 9 && store::RandomInt(10) == 1 && game::RunnerSpeed(3) >= store::RandomInt(3) + 7) {
    game::Game().Play.Throw.RunnerGoesOnGrounder = std::string_view("Y");
  }
  if (Going()) AdvanceWhenFree(3);
}

// By now the runner has been moved off third, so his name is looked up at home.
void TellBreak() { game::AddPlayLine({NameAtPosition(kHome), " is breaking for home!"}); }

bool DroppedThrow() {
  const game::GameState& g = game::Game();
  // A throw that finished the play is handled as a bad throw, not as a drop.
  return !g.Scoring.PlayFinished && g.Play.Throw.DroppedThrowFlag;
}

// The throw to first, told and settled.
void ThrowToFirst(FirstBasePlay kind) {
  game::Game().Step.ThrowTargetBase = 1;
  ChooseReceiver(kind);
  CueReceiverAtFirst();
  TellThrowToFirst(kind);
  // Read only after the throw is told, since its outcome decides between an error and the normal
  // settling.
  if (game::Game().Scoring.PlayFinished) {
    ChargeBadThrowToFirst();
  } else {
    SettleThrowToFirst(kind);
  }
}

// With two out a dropped throw sends the runner on third.
void RunOnTheDrop() {
  const game::GameState& g = game::Game();
  // A runner already going is left out, so he is not sent twice.
  if (DroppedThrow() && g.Counts.Outs == 2 && g.Counts.RunnerOnBase[3] != 0 && !Going()) SendRunner();
}

// The runner who broke from third scores; a run he scored on his own is
// told with "!". False when the run ended the game.
bool ScoreTheBreak() {
  game::GameState& g = game::Game();
  if (!ScoreRunnerFromHome(g.Play.GroundBall.RunnerWasGoing ? "" : "!")) return false;
  if (g.Play.Calls.BuntOn && !g.Scoring.DoublePlayRecorded) g.Scoring.SacrificePending = true;
  return true;
}

}  // namespace

void ResolveGrounderRunnerOnThird() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  RunnerMayBreak();
  ThrowToFirst(FirstBasePlay::RunnerOnThird);
  RunOnTheDrop();
  // A third out on the throw ends the play before any run can score.
  if (c.Outs > 2) return;
  if ((Going() || g.Scoring.PlayFinished) && RunnerReachedHomeOnPlay()) {
    if (!g.Play.GroundBall.RunnerWasGoing && Going() && c.Outs < 2) TellBreak();
    // A false result means the game is over, so nothing more may be told.
    if (!ScoreTheBreak()) return;
  }
  if (!g.Play.Throw.ErrorWithRunnerOnThird && c.RunnerOnBase[3] != 0) {
    game::AddPlayLine({game::RunnerName(3), " holds at third"});
  }
}

void ResolveGrounderRunnersOnSecondAndThird() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  RunnerMayBreak();
  const bool broke = c.Outs < 2 && Going() && !g.Play.GroundBall.RunnerWasGoing && RunnerReachedHomeOnPlay();
  if (broke) TellBreak();
  ThrowToFirst(FirstBasePlay::SecondAndThird);
  if (c.Outs > 2) return;
  RunOnTheDrop();
  if (Going() && RunnerReachedHomeOnPlay()) {
    if (!g.Play.GroundBall.RunnerWasGoing && !DroppedThrow()) TellBreak();
    if (!ScoreTheBreak()) return;
  }
  if (c.Outs <= 2 && Going() && c.RunnerOnBase[2] != 0 && !g.Scoring.PlayFinished) {
    // Third is still occupied, so the runner on second has nowhere to go.
    if (c.RunnerOnBase[3] != 0) {
      game::AddPlayLine({game::RunnerName(2), " holds second"});
      return;
    }
    // Told before the advance, while his name can still be found at second.
    game::AddPlayLine({game::RunnerName(2), " goes to third"});
    NoteRunnerMove('2', '3');
    AdvanceRunnerFrom(2);
    if (g.Play.Calls.BuntOn) g.Scoring.SacrificePending = true;
  }
}

}  // namespace zephra::engine
