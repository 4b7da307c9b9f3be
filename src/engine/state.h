#pragma once

#include "store/records/indexed_array.h"

namespace zephra::engine {

// Whether a game is league play or an exhibition.
enum class GameKind { League, Exhibition };

// The flags of the game in progress that the rest of the program reads.
struct GameState {
  bool GameInProgress = false;
  bool GameOver = false;
  bool PlayoffGame = false;
  GameKind GameType = GameKind::League;
  bool AutoSaveInProgress = false;
  bool PlayWithoutScreen = false;
  bool GameWindowVisible = false;  // the game screen is showing a game
  // True while this program is the remote side of an internet game.
  bool IsInternetClient = false;
  // The date of the game being played.
  int CurrentMonth = 0;
  int CurrentDay = 0;
  bool GameDoneShown = false;  // the game-done window has been shown for this game
  int CurrentScheduleGame = 0;  // schedule record of the game being played, 0 = none
  int ScheduleEntryMode = 0;    // game 1 or 2 of the day of that game
  // The pitchers each side has used, in order, by roster slot, and the
  // pitches each slot of a side has thrown in this game.
  store::Array1<int, 1, 4> PitchersUsedCount;
  store::Array2<int, 1, 4, 1, 30> PitchersUsed;
  store::Array2<int, 1, 4, 0, 101> PitchesThrown;
  // Teams already prepared for a game in this run, by team number.
  store::Array1<int, 0, 240> TeamLoadedMarks;
};

GameState& Game();

// Puts the game state back to its state at start-up.
void ResetEngineState();

}  // namespace zephra::engine
