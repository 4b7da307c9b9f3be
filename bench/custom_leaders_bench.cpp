/*
 * Times two leader reports over a thirty-team league whose whole season has been autoplayed: a
 * standard report built from the player tables, and the leaders by date. Both benchmarks reset the
 * program state, point the data root at a temporary folder and let PlayThirtyTeamSeason build,
 * open and play the league before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "narration/startup_tables.h"
#include "narration/vocabulary/report_names.h"
#include "narration/vocabulary/stat_names.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/leaders_by_date/leaders_by_date.h"
#include "season/autoplay/autoplay_run.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "store/stats/teams/combo_tables.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

// The thirty-team league after its whole season was autoplayed, outside
// the timing.
void PlayThirtyTeamSeason() {
  // The folder has to be known before the league is opened, and the program files are installed
  // before the era and park tables are loaded.
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(store::Folders().DataRoot / "Seasons");
  store::InstallShippedProgramFiles(test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
  test::MarkComputerGames(store::League().ScheduleCount);
  // A fixed seed starts the random numbers at the same place for each season played, so runs can
  // be compared.
  store::SeedRandom(1);
  season::StartRun();
  // The players are read after the run so that the tables hold the season just played.
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
}

// Standard report 0, "General": 37 key statistics over every player of
// both leagues, ten leaders each.
void BM_StandardReportBuilt(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  PlayThirtyTeamSeason();
  narration::LoadRecordStatNames();
  narration::LoadStatNames();
  narration::LoadReportNames();
  // The bound is included, so the entry for both leagues together is chosen too.
  for (int t = 0; t <= store::kComboBothLeaguesTeam; ++t) store::Combos().TeamSelectFlags[t] = 1;
  store::Setup().LeadersSubChoice = 2;
  for (auto _ : state) {
    BuildSubs(0, 2);
    benchmark::DoNotOptimize(CustomBoard().TopLists[1].Player(1));
  }
  state.counters["players"] = store::PlayerTables().LeaguePlayerCount;
  test::ResetProgramState();
}
BENCHMARK(BM_StandardReportBuilt)->Unit(benchmark::kMillisecond);

// Leaders by date over the whole season: the first refresh reads every box,
// the later ones find them read.
void BM_LeadersByDateOverASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  PlayThirtyTeamSeason();
  ByDateChoices choices;
  choices.FirstMonth = 2;  // March 1 .. December 31
  // Argument 0 is the cold case, which forgets the boxes before every refresh. With argument 1
  // they are kept, so the reading falls on the first iteration and is spread over however many
  // iterations run.
  const bool cold = state.range(0) == 0;
  for (auto _ : state) {
    if (cold) ForgetByDateBoxes();
    RefreshLeadersByDate(choices);
    benchmark::DoNotOptimize(ByDate().BattingRows.size());
  }
  state.counters["games"] = store::League().GameScoreCount;
  test::ResetProgramState();
}
BENCHMARK(BM_LeadersByDateOverASeason)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::reports
