#pragma once

namespace zephra::store {

// Fills `SavedLineupFill` for side `CurrentSide` (1 when it is no side):
// how many spots of each of the ten saved lineups the side's players fill.
void CountSavedLineupSlots();

}  // namespace zephra::store
