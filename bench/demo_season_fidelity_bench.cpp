#include <benchmark/benchmark.h>

#include "season/autoplay_run.h"
#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/random.h"
#include "support/demo_league.h"
#include "support/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::season {
namespace {

// The shipped demo league's whole season autoplayed between computer
// managers with every file written; the replay (stat set 2) is set against
// the real season (stat set 1) and the table printed.
void BM_DemoSeasonFidelity(benchmark::State& state) {
  const test::TempFolder folder;
  for (auto _ : state) {
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::LoadSchedule();
    store::SeedRandom(1);
    const int games = test::MarkComputerGames(store::League().ScheduleCount);
    StartRun();
    test::PrintSeasonFidelity(test::MeasureSeasonFidelity(games));
    state.counters["games"] = games;
  }
  test::ResetProgramState();
}
BENCHMARK(BM_DemoSeasonFidelity)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
