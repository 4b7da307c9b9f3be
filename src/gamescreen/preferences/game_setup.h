#pragma once

#include "store/records/league/park_record.h"

// The game-setting part of the game preferences: the flags set as the
// window opens and the steps of its OK button that set up the coming game.
namespace zephra::gamescreen {

// An internet game is being played, on either side.
bool IsInternetGame();

// As the window opens: no quick zoom; with no game under way the last
// game's end is forgotten; the game is shown on screen.
void PrepareGameFlags();

// The game era of the league rules (an index of the game-era list), and
// whether it may be changed: not in a league game nor once a game is under way.
int GameEraChoice();
bool GameEraChangeable();
// Stores a game-era choice in the league rules in memory.
void ChooseGameEra(int index);

// What the OK button takes from the window to set up the game.
struct GameSetupChoices {
  store::ParkPhotoKind ParkKind = store::ParkPhotoKind::Day;
  int GameEra = 0;
  bool VisitorsByComputer = false;
  bool HomeByComputer = false;
};

// The OK button's setting-up of the game: the game's park picture, the
// game era saved with the league rules (the league opened again first), the
// defence to call first and who manages each side. A rules file that cannot
// be written is reported.
void ConfirmGameSetup(const GameSetupChoices& choices);

}  // namespace zephra::gamescreen
