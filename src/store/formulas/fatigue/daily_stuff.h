#pragma once

namespace zephra::store {

// Draws every pitcher's stuff for the day on the side CurrentSide and turns
// his estimated pitch count into today's pitch limit. Leaves PlayerSlot at
// 101.
void RollPitcherDailyStuff();

}  // namespace zephra::store
