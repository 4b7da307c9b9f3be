#pragma once

#include "store/records/indexed_array.h"

namespace zephra::store {

// Whether a game is league play or an exhibition.
enum class GameKind { League, Exhibition };

// What the store's loads, saves and formulas read of the game in progress.
// The game state (src/game) is built on these fields, so they are the
// game's own; the store reaches them here without standing on the game.
struct GameFacts {
  bool GameInProgress = false;
  bool GameUnderWay = false;  // the first pitch has been decided
  bool PlayoffGame = false;
  GameKind GameType = GameKind::League;
  bool GameWindowVisible = false;  // the game screen is showing a game
  bool AutoSaveInProgress = false;
  // True while this program is the remote side of an internet game.
  bool IsInternetClient = false;
  // The date of the game being played.
  int CurrentMonth = 0;
  int CurrentDay = 0;
  bool GameDoneShown = false;   // the game-done window has been shown for this game
  int CurrentScheduleGame = 0;  // schedule record of the game being played, 0 = none
  int ScheduleEntryMode = 0;    // game 1 or 2 of the day of that game
  // The pitchers each side has used, in order, by roster slot, and the
  // pitches each slot of a side has thrown in this game.
  Array1<int, 1, 4> PitchersUsedCount;
  Array2<int, 1, 4, 1, 30> PitchersUsed;
  Array2<int, 1, 4, 0, 101> PitchesThrown;
  // Teams already prepared for a game in this run, by team number.
  Array1<int, 0, 240> TeamLoadedMarks;
};

namespace game_facts_detail {
inline GameFacts* attached = nullptr;
GameFacts& NoGame();
}  // namespace game_facts_detail

// The facts of the game state once it exists; before, those of a game not
// in progress, which a fresh game state starts from too.
inline GameFacts& CurrentGameFacts() {
  GameFacts* facts = game_facts_detail::attached;
  return facts != nullptr ? *facts : game_facts_detail::NoGame();
}

// The game state hands the store its facts each time it is created.
inline void AttachGameFacts(GameFacts& facts) { game_facts_detail::attached = &facts; }

}  // namespace zephra::store
