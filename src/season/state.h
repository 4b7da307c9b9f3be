#pragma once

// The scheduled-games and playoffs screens' program-wide state, one instance.
namespace zephra::season {

// Puts the scheduled-games screen's state back to its state at start-up.
void ResetSeasonState();

}  // namespace zephra::season
