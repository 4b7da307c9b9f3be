#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/start/initialize_game.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::engine {
namespace {

// Whole computer-against-computer games of two demo teams played without a
// screen, each set up as autoplay does: the game start, both lineups, then
// the game step until the game is over. Counts the calls of the game step,
// the pitches both sides threw (not the same: a step may play a whole plate
// appearance) and the allocations of the steps.
void BM_HeadlessGames(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::SetUpDemoGame(folder.Path() / "drive", 1, 41, game::ManagerType::Computer);
  store::Ballparks().CurrentPark = store::Teams(41).HomePark;
  store::SeedRandom(1);
  game::GameState& g = game::Game();
  const auto startGame = [&g] {
    // Loading the teams for a game clears who left the last one, hurt or not.
    store::Sides().UsedInGame = {};
    InitializeGame();
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
    manager::SetGameLineups();
  };
  // One game first: the one-time reservations (name buffers, the highlights
  // file's spelling) are not the per-pitch path's.
  startGame();
  while (!g.GameOver) PlayNextPitch();
  long allocations = 0;
  long steps = 0;
  long pitches = 0;
  for (auto _ : state) {
    startGame();
    const long before = bench::AllocationCount();
    while (!g.GameOver) {
      PlayNextPitch();
      ++steps;
    }
    allocations += bench::AllocationCount() - before;
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) pitches += g.PitchesThrown(side, slot);
    }
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const auto perGame = [&state](long n) { return static_cast<double>(n) / static_cast<double>(state.iterations()); };
  state.counters["steps/game"] = perGame(steps);
  state.counters["pitches/game"] = perGame(pitches);
  state.counters["step allocations"] = static_cast<double>(allocations);
  test::ResetProgramState();
}
BENCHMARK(BM_HeadlessGames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::engine
