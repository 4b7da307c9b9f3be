#pragma once

// The remote's side of the game start once the transfer is in.
namespace zephra::exchange {

// After "TIRED": the roster window for a new game's starting lineup, or
// the game window for a game already under way.
void StartRemotePlay();

}  // namespace zephra::exchange
