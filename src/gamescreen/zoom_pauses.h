#pragma once

// The quick zoom's pause entries of the game window. Each names the stop
// its setup byte makes: 1 runners on base, 2 a runner in scoring position,
// 3..5 a score within 1, 2 or 3 runs (display-option bytes 0..2), 6 a
// no-hitter from the 9th inning (byte 3). The bytes keep their meaning in
// the setup file.
namespace zephra::gamescreen {

inline constexpr int kZoomPauseEntries = 6;

// Turns entry 1..6 on or off, saves the setup file and returns whether it
// is now on; another entry changes nothing.
bool ToggleZoomPause(int entry);

}  // namespace zephra::gamescreen
