#pragma once

#include <filesystem>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "shell/state.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"

namespace zephra::test {

// The shipped demo league opened under `drive` as the last one used, for a
// window test that reaches the roster screen: the shell's state fresh, the
// name tables loaded, the roster's one-time hints seen and no game in progress.
inline void OpenDemoLeagueForTheRosterScreen(const std::filesystem::path& drive) {
  shell::ResetShellState();
  narration::LoadNameTables();
  OpenShippedDemoLeagueAsLastUsed(drive);
  MarkRosterHintsSeen();
  game::Game().GameInProgress = false;
}

}  // namespace zephra::test
