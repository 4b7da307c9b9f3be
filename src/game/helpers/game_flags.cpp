#include "game/helpers/game_flags.h"

#include <string_view>

#include "game/state.h"
#include "store/league/league_tables.h"

namespace zephra::game {

bool Computer(int side) { return Game().SideManagerType[side] == ManagerType::Computer; }

bool Human(int side) { return Game().SideManagerType[side] == ManagerType::Human; }

bool Zooming() { return !(Game().ZoomTarget == std::string_view("N")); }

bool PlayEnteredInFull() {
  const ManualEntryState& manual = Game().Manual;
  const bool resultsOnly = manual.ManualEntryResultsOnly || store::League().LeagueRules.ManualEntryResultsOnly != 0;
  return manual.ManualEntryOn && !resultsOnly;
}

}  // namespace zephra::game
