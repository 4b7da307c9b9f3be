#pragma once

#include <filesystem>

#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "narration/startup_tables.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {

// A league game of the shipped demo league on May 1 between visitors and
// home, set up for the game window (its entry installed, the screen state
// reset, the window's one-time hints seen, no pause between plays); the
// window itself is not yet shown.
inline void SetUpDemoGameForWindow(const std::filesystem::path& drive, int visitors, int home) {
  ResetScreenState();
  InstallGameWindowEntry();
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(drive);
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.GameType = game::GameKind::League;
  g.CurrentMonth = 5;
  g.CurrentDay = 1;
  engine::InitializeGame();
  test::LoadTeamIntoSide(1, visitors);
  test::LoadTeamIntoSide(2, home);
  store::SetupRecord& prefs = store::Setup();
  prefs.GameWindowEditionSeen = 2026;
  prefs.GameScreenEditionSeen = 2026;
  prefs.PlaySpeed = 0;
}

}  // namespace zephra::gamescreen
