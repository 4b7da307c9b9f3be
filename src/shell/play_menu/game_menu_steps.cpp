/*
 * Sets the shared game state for an exhibition or an unscheduled league game, marking it in
 * progress and loading the parks. Both drop NewsRefreshed first.
 */
#include "shell/play_menu/game_menu_steps.h"

#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/schedule/game_scores.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"

namespace zephra::shell {

void PrepareExhibition(bool fromBar) {
  game::GameState& g = game::Game();
  game::Run().NewsRefreshed = false;
  store::LoadParks();
  g.GameInProgress = true;
  g.GameType = game::GameKind::Exhibition;
  store::Sides().SideTeam = {};
  g.GameOver = true;
  g.GameUnderWay = false;
  gamescreen::Screen().PregameSetupDone = false;
  // The bar's button returns early: it skips one refresh and clears the schedule game, while the
  // manager types and PlayWithoutScreen keep their values.
  if (fromBar) {
    store::Screen().RefreshSkipOnce = true;
    g.CurrentScheduleGame = 0;
    return;
  }
  g.PlayWithoutScreen = false;
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
}

void PrepareLeagueGame() {
  game::GameState& g = game::Game();
  game::Run().NewsRefreshed = false;
  store::LoadParks();
  store::LoadGameScores();
  g.GameInProgress = true;
  g.GameType = game::GameKind::League;
}

}  // namespace zephra::shell
