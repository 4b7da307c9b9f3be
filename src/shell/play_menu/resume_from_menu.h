#pragma once

// The main window's "Resume Game" around its two windows: the resume list
// picks a save, the game window shows the resumed game.
namespace zephra::shell {

// Before the resume list opens: the open league read again, a fresh game
// in progress and no save picked.
void PrepareResume();

// After the list closed: the picked save resumed with the values the game
// state does not keep (the runners' pitchers, the starters' credits, the
// fielding values, the designated hitter's spot, the film). False when no
// save was picked or the save was refused; the game is then not in progress.
bool ResumePickedGame();

}  // namespace zephra::shell
