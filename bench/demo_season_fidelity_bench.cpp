#include <benchmark/benchmark.h>

#include <vector>

#include "season/autoplay/autoplay_run.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

constexpr int kSeeds = 4;

// The shipped demo league's whole season autoplayed between computer
// managers with every file written, once for each of seeds 1..4; each
// replay (stat set 2) is set against the real season (stat set 1), and the
// table of every seed beside their mean is printed.
void BM_DemoSeasonFidelity(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<test::SeedFidelity> seeds;
    int games = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const test::TempFolder folder;
      test::ResetProgramState();
      test::RecordingDialogs dialogs;
      test::OpenShippedDemoLeague(folder.Path() / "drive");
      store::LoadSchedule();
      store::SeedRandom(static_cast<std::uint32_t>(seed));
      games = test::MarkComputerGames(store::League().ScheduleCount);
      StartRun();
      seeds.push_back({static_cast<std::uint32_t>(seed), test::FidelityRows(test::MeasureSeasonFidelity(games))});
    }
    test::PrintSeedTable(seeds);
    state.counters["games"] = games;
  }
  test::ResetProgramState();
}
BENCHMARK(BM_DemoSeasonFidelity)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
