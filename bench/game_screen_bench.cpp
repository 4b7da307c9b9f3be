#include <benchmark/benchmark.h>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_table.h"
#include "narration/startup_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::gamescreen {
namespace {

// One full refresh of the game window in a demo game some thirty pitches
// in, and the window's take of the entries that changed. Every other
// refresh is of a new pitch, so the table has changes to hand over.
void BM_RefreshGameScreen(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::SetUpDemoGame(folder.Path() / "drive", 1, 41, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  narration::LoadNameTables();
  store::Setup().GameScreenEditionSeen = store::EditionYear;
  store::SeedRandom(1);
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.GameUnderWay = true;
  for (int pitch = 0; pitch < 30 && !g.GameOver; ++pitch) engine::PlayNextPitch();
  g.PlayWithoutScreen = false;
  ArrangeGameScreen();
  long applied = 0;
  const auto apply = [&applied](const std::string&, const ControlEntry&) { ++applied; };
  bool second = false;
  for (auto _ : state) {
    g.Counts.Outs = second ? 1 : 2;
    second = !second;
    RefreshGameScreen();
    GameScreen().TakeChanges(apply);
  }
  state.counters["entries_applied_per_refresh"] =
      benchmark::Counter(static_cast<double>(applied), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefreshGameScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::gamescreen
