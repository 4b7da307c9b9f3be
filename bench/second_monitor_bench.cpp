#include <benchmark/benchmark.h>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/second_monitor/dual_game_page.h"
#include "gamescreen/second_monitor/dual_reports.h"
#include "narration/startup_tables.h"
#include "store/basics/random.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::gamescreen {
namespace {

// A demo game some thirty pitches in, as the second screen sees it.
class DualGame {
 public:
  DualGame() {
    test::ResetProgramState();
    test::SetUpDemoGame(folder_.Path() / "drive", 1, 41, game::ManagerType::Computer);
    narration::LoadNameTables();
    store::SeedRandom(1);
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = true;
    g.GameUnderWay = true;
    for (int pitch = 0; pitch < 30 && !g.GameOver; ++pitch) engine::PlayNextPitch();
    g.PlayWithoutScreen = false;
    ResetDualReports();
  }

 private:
  test::TempFolder folder_;
};

// The game page, rebuilt whole as after every pitch.
void BM_DualGamePage(benchmark::State& state) {
  DualGame game;
  for (auto _ : state) benchmark::DoNotOptimize(BuildDualGamePage());
}
BENCHMARK(BM_DualGamePage)->Unit(benchmark::kMicrosecond);

// One refresh of a report tab; the game does not change between refreshes.
void BM_DualReportTab(benchmark::State& state) {
  DualGame game;
  const auto tab = static_cast<DualTab>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DualReportLines(tab));
}
BENCHMARK(BM_DualReportTab)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::gamescreen
