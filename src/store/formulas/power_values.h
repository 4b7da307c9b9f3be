#pragma once

namespace zephra::store {

struct PlayerRecord;

// A player with neither power value gets both from his real-season slugging
// against each hand, against the era's league slugging: 5 x ratio squared,
// 0..10. `player` is the side's record at (CurrentSide, PlayerSlot); the
// batting line routine reads it there. Leaves StatSet at 1.
void SetPowerValues(PlayerRecord& player);

}  // namespace zephra::store
