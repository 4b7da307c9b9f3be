#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "season/autoplay/autoplay_run.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

constexpr int kGames = 200;

// The demo league's first scheduled games, in the order a run takes them,
// autoplayed without a screen between computer managers, every league file
// written as in the program. Each round starts from a fresh copy of the league.
void BM_AutoplayFirstGames(benchmark::State& state) {
  long games = 0;
  test::TempFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::LoadSchedule();
    store::Setup().ComputerGameMode = 0;
    store::SeedRandom(1);
    const int marked = test::MarkFirstScheduledGames(kGames);
    state.ResumeTiming();
    StartRun();
    games += marked;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  test::ResetProgramState();
}
BENCHMARK(BM_AutoplayFirstGames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
