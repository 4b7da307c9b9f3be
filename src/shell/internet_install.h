#pragma once

// Fills the internet layer's table with the engine's game start and play
// box, the game screen's drawing and voice, the lineup card's ready mark
// and the main window's banner and Internet menu.
namespace zephra::shell {

void InstallInternetServices();

}  // namespace zephra::shell
