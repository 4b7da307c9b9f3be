#pragma once

// Clearing the game window before a new game is shown in it. The park
// picture's load is declared with the game screen's entry
// (game_screen_entry.h).
namespace zephra::gamescreen {

// The caption "Zephra Baseball", the park picture over the whole window, and
// every box, label, marker, fielder picture and runner label of the last
// game hidden. It runs whatever quick zoom is set.
void ResetGameScreen();

}  // namespace zephra::gamescreen
