#pragma once

namespace zephra::store {

// The fielding value and percentage at positions 1..9 of the player at
// (CurrentSide, PlayerSlot), into FieldingValues and FieldingPctByPosition.
// Does nothing outside sides 1..3 and slots 1..100. Leaves StatSet at 1.
void SetFieldingValues();

}  // namespace zephra::store
