#pragma once

namespace zephra::store {

// Draws the alternate-reality percentages and durability of the player at
// (CurrentSide, PlayerSlot) from his real season into his extended record.
// Leaves EraLeague at the league whose rates were used. The argument is not
// read.
void GenerateAlternateRealityValues(int unused);

}  // namespace zephra::store
