/*
 * Times one synchronisation of a league whose season has just been autoplayed. The set-up runs
 * outside the timed loop and passes its results along through the store's shared state: folders
 * come first, then the tables read from them, then the season run, whose scores are loaded last.
 * The loop hands the league folder to SynchronizeLeague, and the counters afterwards report its
 * speed and the process's memory.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "exchange/files/sync/league_sync.h"
#include "platform/talk.h"
#include "season/autoplay/autoplay_run.h"
#include "store/basics/random.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::exchange::files {
namespace {

// The thirty-team league's whole season autoplayed once, then synchronised:
// every played game exported, the statistics reset and the games imported
// again in date order. A synchronised league synchronises again the same way.
void BM_SynchronizeAutoplayedSeason(benchmark::State& state) {
  test::ResetProgramState();
  test::TempFolder folder;
  test::RecordingDialogs dialogs;
  platform::ScriptedTalk talk;
  // The data root must be set first, because the next line builds the league's path from it.
  store::Folders().DataRoot = folder.Path();
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(store::Folders().DataRoot / "Seasons");
  store::InstallShippedProgramFiles(test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
  // Needs the loaded schedule, whose count it is given, and must come before the run starts.
  test::MarkComputerGames(store::League().ScheduleCount);
  store::SeedRandom(1);
  season::StartRun();
  // Loaded after the run, so that the count below covers the games it played.
  store::LoadGameScores();
  const int games = store::League().GameScoreCount;
  long synchronised = 0;
  for (auto _ : state) {
    // SkipWithError marks the run as failed but does not leave the loop body, so the line below
    // still runs.
    if (SynchronizeLeague(store::Folders().LeagueFolder, talk) != SyncOutcome::Complete) state.SkipWithError("the synchronisation stopped");
    synchronised += games;
  }
  // The peak belongs to the whole process, so it includes the autoplayed season and not just the
  // synchronisation. Linux gives ru_maxrss in kilobytes, hence the division by 1024.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["played games"] = games;
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(synchronised), benchmark::Counter::kIsRate);
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  test::ResetProgramState();
}
BENCHMARK(BM_SynchronizeAutoplayedSeason)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::exchange::files
