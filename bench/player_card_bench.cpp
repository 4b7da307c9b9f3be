#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "narration/startup_tables.h"
#include "shell/news/leader_orders.h"
#include "shell/news/set_news.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "teams/card/card_activation.h"
#include "teams/card/league_player_card.h"

namespace zephra::teams {
namespace {

// The card shown, as the opening screen opens it, for every player of the
// thirty-team league, its leader tables ranked once before the timing.
void BM_CardForEveryPlayer(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  narration::LoadNameTables();
  // The program's data tree under a drive of its own: the opening screen's
  // load reads the active league from that tree's recent-leagues list.
  const std::filesystem::path drive = folder.Path() / "drive";
  setenv("ZEPHRA_ROOT", drive.c_str(), 1);
  store::Folders().DataRoot = drive / "oqsports-data" / "baseball";
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(store::Folders().DataRoot / "Seasons");
  store::InstallShippedProgramFiles(zephra::test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
  store::SaveRecentLeagues();
  shell::InstallLeaderServices();
  shell::LoadLeagueForNews();
  const int players = store::PlayerTables().LeaguePlayerCount;
  if (players == 0) {
    state.SkipWithError("the league's players were not loaded");
    unsetenv("ZEPHRA_ROOT");
    return;
  }
  for (auto _ : state) {
    for (int player = 1; player <= players; ++player) {
      ShowLeaguePlayerCard(player, {}, [] { ActivatePlayerCard(); });
    }
  }
  state.counters["players"] = players;
  state.counters["cards/s"] = benchmark::Counter(static_cast<double>(players), benchmark::Counter::kIsIterationInvariantRate);
  test::ResetProgramState();
  unsetenv("ZEPHRA_ROOT");
}
BENCHMARK(BM_CardForEveryPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
