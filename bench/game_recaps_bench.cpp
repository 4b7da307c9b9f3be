#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/saves/restore_from_box.h"
#include "reports/recaps/recap_file.h"
#include "season/autoplay/autoplay_run.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

// "Select All" and "Create Recap Report" of the game recaps window over the
// demo league's whole season autoplayed: every game's box read and its game
// restored, its box text and recap written into one file.
void BM_RecapFileOfADemoSeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  store::LoadSchedule();
  store::SeedRandom(1);
  test::MarkComputerGames(store::League().ScheduleCount);
  season::StartRun();
  store::LoadGameScores();
  RecapRequest request;
  request.Name = "season";
  request.GameRecap = true;
  request.BoxScore = true;
  for (const RecapGameRow& row : BuildRecapGameRows(0)) request.BoxNames.insert(request.BoxNames.begin(), row.BoxName);
  for (auto _ : state) {
    const RecapWriteResult result =
        WriteRecapFile(request, store::Folders().LeagueFolder, engine::RestoreGameFromBoxFile);
    if (!result.Written) state.SkipWithError(result.Failure.c_str());
  }
  state.counters["games"] = static_cast<double>(request.BoxNames.size());
  test::ResetProgramState();
}
BENCHMARK(BM_RecapFileOfADemoSeason)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::reports
