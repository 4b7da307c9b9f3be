#pragma once

// Ratings derived from a player's statistics. Each works on the player at
// (`CurrentSide`, `PlayerSlot`); `SetRatingSalaryWAR` on his copy in
// `LeaguePlayers(PlayerSlot)`.
namespace zephra::ratings {

// The two power ratings from his slugging against each hand over his era's
// league slugging. The player is the one `DefaultRatings().RunMode` names,
// which the caller sets just before the call: the loaded roster player or
// element `PlayerSlot` of LeaguePlayers.
void DefaultRatingsForPlayer();
void CalcDurability();
void SetRatingSalaryWAR();
void SetPitchVelocity();

}  // namespace zephra::ratings
