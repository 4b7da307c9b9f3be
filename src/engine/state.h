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
  bool GameWindowVisible = false;  // the game screen is showing a game
  // True while this program is the remote side of an internet game.
  bool IsInternetClient = false;
  // The date of the game being played.
  int CurrentMonth = 0;
  int CurrentDay = 0;
};

GameState& Game();

// Puts the game state back to its state at start-up.
void ResetEngineState();

}  // namespace zephra::engine
