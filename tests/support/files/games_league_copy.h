#pragma once

#include <filesystem>

#include "exchange/files/exchange_files_state.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// A fresh copy of the shipped demo league under `drive`, its schedule loaded
// and its games played without being shown, for the tests that play, export
// and import its games.
inline void OpenDemoLeagueForItsGames(const std::filesystem::path& drive) {
  ResetProgramState();
  exchange::files::ResetExchangeFileState();
  OpenShippedDemoLeague(drive);
  store::LoadSchedule();
  store::League().LeagueRules.AutoplayDisplayChoice = 0;
  store::Setup().ComputerGameMode = 0;
}

}  // namespace zephra::test
