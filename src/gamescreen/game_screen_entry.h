#pragma once

namespace zephra::gamescreen {

// Opens the game screen on the game set up by its caller (teams loaded,
// game started, managers set) and returns at once; the game is played there.
void ShowGameScreen();

// Loads the game's park picture (`ParkImageFile` in `BallparkFolder`) into
// the game window.
void LoadParkImage();

}  // namespace zephra::gamescreen
