#pragma once

namespace zephra::manager {

// Both sides' starting lineups for the game about to be played: a starting
// pitcher, a batting order and a player at every position.
void SetGameLineups();

}  // namespace zephra::manager
