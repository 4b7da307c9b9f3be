#include <benchmark/benchmark.h>

#include <filesystem>

#include "generator/demo_league.h"
#include "loading/team_load.h"
#include "ratings/value/run_weights.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"
#include "support/test_league.h"
#include "support/uniform_eras.h"

namespace zephra::store {
namespace {

constexpr int kTeam = 5;
constexpr int kPlayers = 30;

// A league with a season of played games and a loaded era table, so every
// player is valued and rated, and one 30-player team on side 1.
void PrepareLeague(const std::filesystem::path& folder) {
  ResetStoreState();
  ratings::SetWARValues();
  test::FillEraAndParks(generator::ModernEraRow());
  Folders().LeagueFolder = folder;
  test::WriteTestTeam(folder, kTeam, 1, kPlayers);
  RecordFile scores(folder / kGameScoresFile, kGameScoreRecordLength);
  for (int game = 1; game <= 1200; ++game) {
    GameScoreRecord score;
    score.Game.VisitorTeam = static_cast<std::uint8_t>(1 + game % 10);
    score.Game.HomeTeam = static_cast<std::uint8_t>(1 + (game + 3) % 10);
    score.Game.Month = static_cast<std::uint8_t>(4 + game / 240);
    score.Game.Day = static_cast<std::uint8_t>(1 + game % 28);
    score.ClearedMarker = 99;
    scores.Write(game, score);
  }
  Cursor().CurrentTeam = kTeam;
  Cursor().CurrentSide = 1;
  Sides().SideTeam[1] = kTeam;
}

// Loading the team into a game side and saving it back, once its one-time
// upgrades are settled.
void BM_LoadAndSaveTeam(benchmark::State& state) {
  test::TempFolder folder;
  PrepareLeague(folder.Path());
  loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  loading::SaveTeam(store::Cursor().CurrentSide);
  for (auto _ : state) {
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
    loading::SaveTeam(store::Cursor().CurrentSide);
    benchmark::DoNotOptimize(Sides().SidePlayers(1, 1).Team);
  }
  ResetStoreState();
}
BENCHMARK(BM_LoadAndSaveTeam)->Unit(benchmark::kMillisecond);

// The first load of a team never loaded before: every one-time upgrade runs,
// with the manager's defaults (profile, usage preferences, depth charts,
// pinch-hitter lists) and their immediate writes.
void BM_FirstLoadOfFreshTeam(benchmark::State& state) {
  test::TempFolder folder;
  PrepareLeague(folder.Path());
  for (auto _ : state) {
    state.PauseTiming();
    test::WriteTestTeam(folder.Path(), kTeam, 1, kPlayers);
    state.ResumeTiming();
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
    benchmark::DoNotOptimize(Managers(kTeam).ManagerDefaultsStamp);
  }
  ResetStoreState();
}
BENCHMARK(BM_FirstLoadOfFreshTeam)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::store
