#pragma once

// Start-up: internet play takes its place in the ports below it, the
// link's message dispatch, the engine's sends and the game's line to the
// remote.
namespace zephra::exchange {

void InstallInternetPlay();

}  // namespace zephra::exchange
