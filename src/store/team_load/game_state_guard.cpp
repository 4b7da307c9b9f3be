#include "store/team_load/game_state_guard.h"

#include <memory>

#include "engine/state.h"
#include "manager/state.h"
#include "store/sides.h"
#include "store/state.h"

namespace zephra::store {

void RunKeepingGameState(const std::function<void()>& rebuild) {
  engine::GameState& game = engine::Game();
  const bool inProgress = game.GameInProgress;
  const bool underWay = game.GameUnderWay;
  const bool designatedHitter = game.Lineup.UseDHThisGame;
  const int opposingHand = manager::Lineups().OpposingPitcherHand;
  const auto usedInGame = std::make_unique<PerSlot<std::int32_t>>(Sides().UsedInGame);
  const auto availability = std::make_unique<PerSlot<std::int32_t>>(Sides().PlayerAvailability);
  rebuild();
  game.GameInProgress = inProgress;
  game.GameUnderWay = underWay;
  game.Lineup.UseDHThisGame = designatedHitter;
  manager::Lineups().OpposingPitcherHand = opposingHand;
  Sides().UsedInGame = *usedInGame;
  Sides().PlayerAvailability = *availability;
}

}  // namespace zephra::store
