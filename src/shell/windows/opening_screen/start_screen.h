#pragma once

// The screen the user chose to start on, opened once after the opening
// screen's first paint.
namespace zephra::shell {

// 1 the scheduled games, 2 the rosters, 3 the player database, 4 the leader
// board, 5 the draft, 6 the encyclopedia, 7 the season chooser; any other
// choice opens nothing.
void OpenStartScreen(int choice);

}  // namespace zephra::shell
