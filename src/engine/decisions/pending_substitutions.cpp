/*
 * Fills gaps in the fielding side's defence, then replaces departed runners of the batting side.
 * The work cursor is moved before each step and ends on the batting side.
 */
#include "engine/decisions/defence_completion.h"
#include "engine/decisions/lineup_facts.h"
#include "engine/step/substitutions.h"
#include "game/state.h"

namespace zephra::engine {

void ApplyPendingSubstitutions() {
  const game::GameState& g = game::Game();
  const int fielding = g.Counts.FieldingSide;
  WorkOnSide(fielding);
  // Play without a screen overrides HumanSubsOnly.
  if (DefenceHasGap(fielding, false, true) && ComputerSide(fielding) && (g.PlayWithoutScreen || !HumanSubsOnly())) {
    CompleteDefence(fielding, false);
  }
  const int batting = g.Counts.BattingSide;
  WorkOnSide(batting);
  if ((ComputerSide(batting) && !HumanSubsOnly()) || g.PlayWithoutScreen || Zooming()) ReplaceRunnersWhoLeft();
}

}  // namespace zephra::engine
