#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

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

constexpr int kSeeds = 4;

// The shipped demo league's whole season autoplayed between computer
// managers with every file written, once for each of seeds 1..4; each
// replay (stat set 2) is set against the real season (stat set 1), and the
// tables of each seed and their mean are printed.
void BM_DemoSeasonFidelity(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<test::FidelityRow> mean;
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
      const test::SeasonFidelity f = test::MeasureSeasonFidelity(games);
      std::printf("seed %d\n", seed);
      test::PrintSeasonFidelity(f);
      const std::vector<test::FidelityRow> rows = test::FidelityRows(f);
      if (mean.empty()) mean.assign(rows.size(), test::FidelityRow{});
      for (std::size_t i = 0; i < rows.size(); ++i) {
        mean[i].Name = rows[i].Name;
        mean[i].Real += rows[i].Real / kSeeds;
        mean[i].Replay += rows[i].Replay / kSeeds;
      }
    }
    std::printf("mean of seeds 1..%d\n", kSeeds);
    test::PrintFidelityRows(mean);
    state.counters["games"] = games;
  }
  test::ResetProgramState();
}
BENCHMARK(BM_DemoSeasonFidelity)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
