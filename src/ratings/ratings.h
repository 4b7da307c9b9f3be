#pragma once

// Ratings derived from a player's statistics. Each works on the player at
// (`CurrentSide`, `PlayerSlot`); `SetRatingSalaryWAR` on his copy in
// `LeaguePlayers(PlayerSlot)`.
namespace zephra::ratings {

void DefaultRatingsForPlayer();
void CalcDurability();
void SetRatingSalaryWAR();
void SetPitchVelocity();

}  // namespace zephra::ratings
