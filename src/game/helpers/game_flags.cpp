/*
 * Answers yes-or-no questions about the game in progress straight from the live game state and the
 * league rules, storing nothing, so an answer holds only until that state changes.
 */
#include "game/helpers/game_flags.h"

#include <string_view>

#include "game/state.h"
#include "store/league/league_tables.h"

namespace zephra::game {

bool Computer(int side) { return Game().SideManagerType[side] == ManagerType::Computer; }

bool Human(int side) { return Game().SideManagerType[side] == ManagerType::Human; }

bool Zooming() { return !(Game().ZoomTarget == std::string_view("N")); }

bool PlayEnteredInFull() {
  return Game().Manual.ManualEntryOn && store::League().LeagueRules.ManualEntryResultsOnly == 0;
}

}  // namespace zephra::game
