/*
 * Handles the game log's filter, opponent and heading clicks. Each one updates the setup record or
 * GameLogState and rebuilds both logs through DisplayGameLogs, except a heading other than the
 * first, which sorts the rows already there.
 */
#include <cstdint>

#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "teams/card/card_display.h"
#include "postgame/box_file/played_boxes.h"
#include "teams/card/game_logs/game_logs.h"
#include "teams/card/heading_strips.h"

namespace zephra::teams {

namespace {

void StoreFilter(std::uint8_t& field, bool checked) {
  // While the flag is set, nothing is stored, saved or redrawn.
  if (PlayerCard().SuppressGameLogEvents) return;
  field = checked ? 1 : 0;
  store::SaveSetupFile();
  DisplayGameLogs();
}

void SortLog(const char* grid, int column, bool ascending) {
  // Column 0 rebuilds both logs, which brings back the date order chosen in the setup.
  if (column == 0) {
    DisplayGameLogs();
    return;
  }
  SortCardGrid(Grid(grid), column, ascending);
}

}  // namespace

GameLogState& GameLogs() {
  static GameLogState state;
  return state;
}

void ResetGameLogs() {
  GameLogs() = GameLogState{};
  // Drops the kept boxes as well, so later displays fetch them anew.
  postgame::ForgetPlayedGameBoxes();
}

void GameLogRegularCheckClick(bool checked) { StoreFilter(store::Setup().PlayerCardRegularSeason, checked); }
void GameLogPlayoffCheckClick(bool checked) { StoreFilter(store::Setup().PlayerCardPlayoffs, checked); }
void GameLogDNPCheckClick(bool checked) { StoreFilter(store::Setup().PlayerCardDnpGames, checked); }

void GameLogOpponentListClick(int index) {
  if (PlayerCard().SuppressGameLogEvents) return;
  GameLogs().OpponentIndex = index;
  DisplayGameLogs();
}

void BatLogHeaderGridClick(int column) { SortLog("BatLogGrid", column, column == 1); }

void PitchLogHeaderGridClick(int column) { SortLog("PitchLogGrid", column, column == 1 || column == 15); }

}  // namespace zephra::teams
