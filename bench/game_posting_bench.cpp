#include <benchmark/benchmark.h>

#include <memory>

#include "engine/state.h"
#include "engine/step/play_next_pitch.h"
#include "postgame/game_posting.h"
#include "store/cursors.h"
#include "store/league/league_teams.h"
#include "store/random.h"
#include "store/sides.h"
#include "support/demo_league.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::postgame {
namespace {

// Posting a seeded demo game once it is over, as the team saver does for
// each side: the books of both sides, the played game, the schedule entry,
// the win-loss log, the box and the film. Each round starts from the same
// finished game; the league files grow by one game a round.
void BM_PostAFinishedGame(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::SetUpDemoGame(folder.Path() / "drive", 1, 41, engine::ManagerType::Computer);
  engine::GameState& g = engine::Game();
  g.CurrentScheduleGame = 1;
  g.PlayWithoutScreen = true;
  store::SeedRandom(7);
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  const auto game = std::make_unique<engine::GameState>(g);
  const auto sides = std::make_unique<store::LoadedSides>(store::Sides());
  const auto teams = std::make_unique<store::LeagueTeams>(store::LeagueTeamTables());
  for (auto _ : state) {
    state.PauseTiming();
    g = *game;
    store::Sides() = *sides;
    store::LeagueTeamTables() = *teams;
    state.ResumeTiming();
    for (int side = 1; side <= 2; ++side) {
      store::Cursor().CurrentSide = side;
      store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
      ProcessGameOver();
    }
  }
  test::ResetProgramState();
}
BENCHMARK(BM_PostAFinishedGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::postgame
