#include <benchmark/benchmark.h>

#include <memory>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "postgame/game_posting.h"
#include "postgame/inning_log.h"
#include "postgame/play_logs.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::postgame {
namespace {

// A seeded demo game played to its end; each round starts again from it.
class FinishedGame {
 public:
  explicit FinishedGame(bool allTimeRecords) {
    test::ResetProgramState();
    test::SetUpDemoGame(folder_.Path() / "drive", 1, 41, game::ManagerType::Computer);
    store::League().LeagueRules.ApplyAllTimeRecords = allTimeRecords ? 1 : 0;
    game::GameState& g = game::Game();
    g.CurrentScheduleGame = 1;
    g.PlayWithoutScreen = true;
    store::SeedRandom(7);
    for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
    game_ = std::make_unique<game::GameState>(g);
    sides_ = std::make_unique<store::LoadedSides>(store::Sides());
    teams_ = std::make_unique<store::LeagueTeams>(store::LeagueTeamTables());
  }
  ~FinishedGame() { test::ResetProgramState(); }
  FinishedGame(const FinishedGame&) = delete;
  FinishedGame& operator=(const FinishedGame&) = delete;

  // Runs body once a round, each round from the finished game.
  template <class Body>
  void EachRound(benchmark::State& state, Body body) const {
    for (auto _ : state) {
      state.PauseTiming();
      game::Game() = *game_;
      store::Sides() = *sides_;
      store::LeagueTeamTables() = *teams_;
      state.ResumeTiming();
      body();
    }
  }

 private:
  test::TempFolder folder_;
  std::unique_ptr<game::GameState> game_;
  std::unique_ptr<store::LoadedSides> sides_;
  std::unique_ptr<store::LeagueTeams> teams_;
};

void AsSide(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

// Posting a seeded demo game once it is over, as the team saver does for
// each side: the books of both sides, the played game, the schedule entry,
// the win-loss log, the box and the film. The league files grow by one game
// a round.
void BM_PostAFinishedGame(benchmark::State& state) {
  const FinishedGame finished(false);
  finished.EachRound(state, [] {
    for (int side = 1; side <= 2; ++side) {
      AsSide(side);
      ProcessGameOver(store::Sides().SideTeam[side], side);
    }
  });
}
BENCHMARK(BM_PostAFinishedGame)->Unit(benchmark::kMillisecond);

// The whole completion of the game as the team saver runs it side by side:
// the posting with both record books and the news, the leaders, the top
// performances and the single-game highs; then both play logs with the recap.
void BM_CompleteAFinishedGame(benchmark::State& state) {
  const FinishedGame finished(true);
  finished.EachRound(state, [] {
    for (int side = 1; side <= 2; ++side) {
      AsSide(side);
      ProcessGameOver(store::Sides().SideTeam[side], side);
      UpdateLeaders();
      UpdateTopPerformances();
      UpdatePlayerPostGameStats();
    }
    game::Game().GameInProgress = false;
    WriteAtBatLog();
    WriteInningLog();
  });
}
BENCHMARK(BM_CompleteAFinishedGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::postgame
