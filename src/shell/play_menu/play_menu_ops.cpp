/*
 * Sets and clears shared state around the scheduled-games and playoffs windows. BeginPlayoffGame
 * loads the brackets that EndPlayoffGame saves, so the two belong in that order.
 */
#include "shell/play_menu/play_menu_ops.h"

#include "game/run_flags.h"
#include "game/state.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/schedule/playoffs.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::shell {

void EndScheduledGames() {
  game::Game().TeamLoadedMarks = {};
  store::Screen().RefreshBlocked = false;
}

void BeginPlayoffGame() {
  store::LoadParks();
  store::Sides().SidePlayers = {};
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  game::Run().AutoPlayActive = false;
  // The kind stays Exhibition; PlayoffGame is what sets a playoff game apart.
  g.GameType = game::GameKind::Exhibition;
  g.PlayoffGame = true;
  store::LoadPlayoffs();
  store::Screen().RefreshSkipOnce = false;
}

void EndPlayoffGame() {
  store::Screen().RefreshBlocked = false;
  store::SavePlayoffs();
}

}  // namespace zephra::shell
