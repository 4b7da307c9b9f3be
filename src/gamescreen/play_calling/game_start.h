#pragma once

// The last steps of setting a game up, run by the OK button of the game
// preferences ("Play!") once the park, the era and the managers are chosen,
// and the game screen made ready for the first call.
namespace zephra::gamescreen {

// Each press of the preferences' OK starts the game's display afresh: the
// spectator is not paused and no home-run note is left over.
void ResetGameDisplay();

// Two computer managers in a league game are confirmed; false on "No", and
// the game stays unstarted with the preferences open.
bool ComputerManagersConfirmed();

// The setup is confirmed: the game may start.
void MarkGameSetUp();

// The game window for the coming game: the pre-game frame hidden for two
// computer managers or centred and shown before the first pitch (unless the
// narrator announces the game), the park picture, the spectator's pause, a
// watched computer game waiting for "Continue"; the managers kept as the
// game's starting ones.
void PrepareGameScreen();

}  // namespace zephra::gamescreen
