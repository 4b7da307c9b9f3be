#pragma once

// Services of the roster, league-operation and editing windows that the
// team loader calls.
namespace zephra::teams {

// Clears `CurrentTeam`'s won-lost fields and stat-set-2 lines.
void ZeroTeam();
// Fills `SavedLineupFill` for side `CurrentSide`.
void CountSavedLineupSlots();
bool PhotoWindowVisible();
bool DraftWindowVisible();

}  // namespace zephra::teams
