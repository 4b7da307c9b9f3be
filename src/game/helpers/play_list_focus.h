#pragma once

// Hands the keyboard focus back to the play list, after the box is filled
// and whenever the game screen gives it back: not in a game of two
// computer managers, where no one calls.
namespace zephra::game {

void FocusPlayList();

}  // namespace zephra::game
