#pragma once

#include "season/autoplay/autoplay_run.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "shell/news/news_tables.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "store/basics/random.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::bench {

// The thirty-team league after its whole season was autoplayed, with the
// opening screen's sort tables and team orders as a league load builds them: what the right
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
    shell::BuildTeamViewKeys();
  }
  ~SnapshotSeason() { test::ResetProgramState(); }

  // The first four league clubs play a bracket of short series to a champion.
  void PlayShortBracket() {
    store::PlayoffsRecord& bracket = season::CurrentPlayoffs();
    const int seeds[] = {1, 2, 9, 10};
    int seeded = 0;
    for (const int team : store::kTeamNumbers) {
      if (store::Teams(team).InLeague != 1 || seeded == 4) continue;
      bracket.Seeds[seeds[seeded++]] = static_cast<std::uint8_t>(team);
    }
    for (int round = 1; round <= 4; ++round) bracket.RoundWins[round] = 2;
    season::SetPairings();
    dialogs_.yesNoAnswers = {true};
    season::QuickPlayBracket();
    store::ReadLeaguePlayers();
  }
  SnapshotSeason(const SnapshotSeason&) = delete;
  SnapshotSeason& operator=(const SnapshotSeason&) = delete;

 private:
  test::TempFolder folder_;
  test::RecordingDialogs dialogs_;
};

}  // namespace zephra::bench
