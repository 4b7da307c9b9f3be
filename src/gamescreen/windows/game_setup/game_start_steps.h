#pragma once

// The steps of the preferences' "Play!" that set the coming game up.
namespace zephra::gamescreen {

// The computer general manager adjusts each computer-run side's roster;
// two computer managers in a league game are confirmed. False on "No":
// the preferences stay open with every choice kept.
bool ManageSidesForGame();

// The game window made ready for the first call, or for the changed
// settings of a game under way; an internet host first sends the game to
// the remote machine. False when the host chose no remote side: the
// preferences stay open.
bool ReadyGameWindow();

}  // namespace zephra::gamescreen
