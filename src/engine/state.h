#pragma once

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
  // True while this program is the remote side of an internet game.
  bool IsInternetClient = false;
  // The date of the game being played.
  int CurrentMonth = 0;
  int CurrentDay = 0;
  int CurrentScheduleGame = 0;  // schedule record of the game being played, 0 = none
  int ScheduleEntryMode = 0;    // game 1 or 2 of the day of that game
  int CurrentPosition = 0;      // the fielding position the game is asking about
};

GameState& Game();

// Puts the game state back to its state at start-up.
void ResetEngineState();

}  // namespace zephra::engine
