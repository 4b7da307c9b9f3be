#pragma once

namespace zephra::store {

struct EraRecord;
struct PlayerRecord;

// The era row's slugging average: total bases per at-bat from its rates.
double LeagueSlugging(const EraRecord& era);

// Both power values of `player` from his real-season slugging against each
// hand over `leagueSlugging` (above 0): 5 x ratio squared, 0..10. `player`
// is the side's record at (CurrentSide, PlayerSlot). Leaves StatSet at 1.
void RatePowerBySlugging(PlayerRecord& player, double leagueSlugging);

// A player with neither power value gets both from his real-season slugging
// against each hand, against the era's league slugging: 5 x ratio squared,
// 0..10. `player` is the side's record at (CurrentSide, PlayerSlot); the
// batting line routine reads it there. Leaves StatSet at 1.
void SetPowerValues(PlayerRecord& player);

}  // namespace zephra::store
