/*
 * Applies a fly ball error whose outcome was entered by hand: it charges the error's bases, moves
 * the runners as entered and credits the entered outs.
 */
#include <array>
#include <string_view>

#include "engine/frame/entered_runners.h"
#include "engine/outs/fly_balls/fly_out_steps.h"
#include "game/state.h"

namespace zephra::engine {

// The error's bases are the digit the entry carries in its third place.
void ResolveEnteredFlyBallError() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  PutBatterInRunnerSlot();
  // The caller has already counted the missed out, so more than 2 means a catch would have ended
  // the inning.
  if (c.OutsAfterPlay > 2) c.RunnerResponsiblePitcher[0] = 0;
  const std::string_view entry = g.Manual.ManualEntryResult.View();
  // An entry like E72 gives 2 bases; a shorter one gives 0.
  const bool counted = entry.size() >= 3 && entry[2] >= '0' && entry[2] <= '9';
  AddFlyErrorBases(counted ? entry[2] - '0' : 0);
  const std::array<EnteredRunner, 4> runners = EnteredRunners();
  DescribeReachedOnError(runners[0].Final);
  DescribeEnteredOuts(runners);
  if (!PlayEnteredRunners(runners)) return;
  for (int runner = 3; runner >= 0; --runner) {
    if (runners[static_cast<std::size_t>(runner)].Final < 0) CreditEnteredOut(runner);
  }
  NoteEnteredBatterBase();
}

}  // namespace zephra::engine
