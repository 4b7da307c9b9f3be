#pragma once

// Split estimates of season totals.
namespace zephra::ratings {

// Divides the real season of the player at (`CurrentSide`, `PlayerSlot`)
// anew between the against-left and against-right lines of stat set 1, as
// batter and as pitcher, rebuilding his real batters faced when it disagrees
// with his season totals.
void EstimateBatterSplits();

}  // namespace zephra::ratings
