#include "store/team_load/game_state_guard.h"

#include <memory>

#include "store/state/game_facts.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::store {

// The designated-hitter rule and the opposing starter's hand are kept by the
// installed lineup rebuild itself (LoadServices::RebuildTeamLineups).
void RunKeepingGameState(const std::function<void()>& rebuild) {
  GameFacts& game = CurrentGameFacts();
  const bool inProgress = game.GameInProgress;
  const bool underWay = game.GameUnderWay;
  const auto usedInGame = std::make_unique<PerSlot<std::int32_t>>(Sides().UsedInGame);
  const auto availability = std::make_unique<PerSlot<std::int32_t>>(Sides().PlayerAvailability);
  rebuild();
  game.GameInProgress = inProgress;
  game.GameUnderWay = underWay;
  Sides().UsedInGame = *usedInGame;
  Sides().PlayerAvailability = *availability;
}

}  // namespace zephra::store
