#pragma once

#include <string>
#include <vector>

#include "teams/card/card_state.h"

// The "Game Logs" tab: the filters, the lists behind its two logs and the
// clicks that change them. `DisplayGameLogs` (card_display.h) builds them.
namespace zephra::teams {

struct GameLogState {
  int OpponentIndex = 0;  // `GameLogOpponentList`'s entry; 0 "All Teams"
  // The played games (record numbers in "BBSCORES") of the two logs, in
  // listing order.
  std::vector<int> BattingLogGames;
  std::vector<int> PitchingLogGames;
};

GameLogState& GameLogs();
void ResetGameLogs();

// The filter boxes: each stores its choice in the setup file at once and
// rebuilds the logs; nothing while the card fills its lists.
void GameLogRegularCheckClick(bool checked);
void GameLogPlayoffCheckClick(bool checked);
void GameLogDNPCheckClick(bool checked);
void GameLogOpponentListClick(int index);

// The heading strips: the date column rebuilds the logs in date order, the
// opponent column (and the pitching log's earned runs so far) sorts
// ascending, any other column descending.
void BatLogHeaderGridClick(int column);
void PitchLogHeaderGridClick(int column);

// The played game of a log row: its last, hidden column; 0 for a heading
// row or a row without a game.
int GameOfLogRow(const CardGrid& grid, int row);

}  // namespace zephra::teams
