#pragma once

#include "season/autoplay/autoplay_run.h"
#include "shell/news/news_tables.h"
#include "shell/news/team_grid.h"
#include "store/basics/random.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::bench {

// The thirty-team league after its whole season was autoplayed, with the
// opening screen's sort tables as a league load builds them: what the right
// half's views paint from. The program state is reset when it goes.
class SnapshotSeason {
 public:
  SnapshotSeason() {
    test::ResetProgramState();
    store::Folders().DataRoot = folder_.Path();
    store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(store::Folders().DataRoot / "Seasons");
    store::InstallShippedProgramFiles(test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
    store::LoadEraTable();
    store::LoadParks();
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::LoadSchedule();
    test::MarkComputerGames(store::League().ScheduleCount);
    store::SeedRandom(1);
    season::StartRun();
    store::LoadLeagueTeams();
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
    shell::BuildPlayerSortTables(shell::NewsInputs{2, 0, 1});
    shell::News().TeamGrid = shell::BuildTeamGrid(2, false);
  }
  ~SnapshotSeason() { test::ResetProgramState(); }
  SnapshotSeason(const SnapshotSeason&) = delete;
  SnapshotSeason& operator=(const SnapshotSeason&) = delete;

 private:
  test::TempFolder folder_;
  test::RecordingDialogs dialogs_;
};

}  // namespace zephra::bench
