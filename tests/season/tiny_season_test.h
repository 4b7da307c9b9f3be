#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/source_folders.h"
#include "season/playoffs/playoff_bracket.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/tiny_league_test.h"

namespace zephra::test {

// The tiny league opened as the scheduled-games screen finds it: every
// game computer-managed and played unattended, both leagues shown.
class TinySeasonTest : public TinyLeagueTest {
 protected:
  void SetUp() override {
    TinyLeagueTest::SetUp();
    OpenTinyLeague();
  }

  void OpenTinyLeague() {
    store::Folders().LeagueFolder = leagueFolder_;
    OpenActiveLeague();
  }

  // The league of `LeagueFolder` opened as OpenTinyLeague opens its own.
  static void OpenActiveLeague() {
    store::InstallShippedProgramFiles(zephra::test::ShippedDataFolder() / "program",
                                      store::Folders().ProgramFolder);
    store::LoadEraTable();
    store::LoadParks();
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      league.Schedule[n].ManagerType[1].bytes[0] = 'C';
      league.Schedule[n].ManagerType[2].bytes[0] = 'C';
    }
  }

  // The league open as the active one of the recent-leagues list, and the
  // setup as a run that has read it once keeps it, both in their files: the
  // scheduled-games window reads them again when it shows.
  static void KeepLeagueAndSetupInFiles() {
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSetupFile();
    store::Setup().ComputerGameMode = 0;
    store::SaveLeagueRules();
    store::SaveSetupFile();
  }

  static std::vector<int> LeagueTeams() {
    std::vector<int> teams;
    for (int t : store::kTeamNumbers) {
      if (store::Teams(t).InLeague == 1) teams.push_back(t);
    }
    return teams;
  }

  // The league's four teams seeded two in each half of the current bracket,
  // so that it starts with the semi-finals; every round is won in `wins`.
  static store::PlayoffsRecord& SeedSemiFinals(int wins) {
    const std::vector<int> teams = LeagueTeams();
    store::PlayoffsRecord& b = season::CurrentPlayoffs();
    b.Seeds[1] = static_cast<std::uint8_t>(teams.at(0));
    b.Seeds[2] = static_cast<std::uint8_t>(teams.at(1));
    b.Seeds[9] = static_cast<std::uint8_t>(teams.at(2));
    b.Seeds[10] = static_cast<std::uint8_t>(teams.at(3));
    for (int round = 1; round <= 4; ++round) b.RoundWins[round] = static_cast<std::uint8_t>(wins);
    season::SetPairings();
    return b;
  }

  // The first date of the schedule (month x 100 + day) and its games.
  static int FirstDate() {
    int first = 9999;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0) first = std::min(first, g.Month * 100 + g.Day);
    }
    return first;
  }

  RecordingDialogs dialogs_;
};

}  // namespace zephra::test
