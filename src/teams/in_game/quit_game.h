#pragma once

// "Quit Game" on the roster screen: the game in progress is dropped, nothing
// of it posted or saved.
namespace zephra::teams {

// True when the person confirmed; the game is then over and unloaded, and
// the day's selected league games are unplayed again.
bool QuitGameCommand();

}  // namespace zephra::teams
