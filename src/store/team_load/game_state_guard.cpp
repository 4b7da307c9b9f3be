#include "store/team_load/game_state_guard.h"

#include <memory>

#include "engine/state.h"
#include "store/sides.h"
#include "store/state.h"

namespace zephra::store {

void RunKeepingGameState(const std::function<void()>& rebuild) {
  const bool inProgress = engine::Game().GameInProgress;
  const auto usedInGame = std::make_unique<PerSlot<std::int32_t>>(Sides().UsedInGame);
  const auto availability = std::make_unique<PerSlot<std::int32_t>>(Sides().PlayerAvailability);
  rebuild();
  engine::Game().GameInProgress = inProgress;
  Sides().UsedInGame = *usedInGame;
  Sides().PlayerAvailability = *availability;
}

}  // namespace zephra::store
