#pragma once

#include "store/formulas/fielding_formula.h"
#include "store/records/players/player_record.h"

namespace zephra::store {

// The same values for a player record held anywhere (a league record in
// memory), at the cursor's current position; nothing is stored.
FieldingByPosition FieldingValuesOf(const PlayerRecord& p);

// The fielding value and percentage at positions 1..9 of the player at
// (CurrentSide, PlayerSlot), into FieldingValues and FieldingPctByPosition.
// Does nothing outside sides 1..3 and slots 1..100. Leaves StatSet at 1.
void SetFieldingValues();

}  // namespace zephra::store
