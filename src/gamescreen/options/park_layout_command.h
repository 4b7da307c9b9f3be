#pragma once

// "Park Layout" of the game window's Display and Quick menus: the layout
// window opens on the game's park picture, and the screen takes the new
// spots when it closes.
namespace zephra::gamescreen {

// Before the layout window: the play lines are forgotten and, outside an
// internet game, the turn light goes black. False (the window beeps and
// opens nothing) while it is the peer's turn or the park has no picture.
bool ParkLayoutMayOpen();

}  // namespace zephra::gamescreen
