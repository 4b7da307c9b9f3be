#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files/folders.h"
#include "shell/menu_reports/stat_check/league_stat_check.h"
#include "snapshot_season.h"
#include "support/files/temp_folder.h"

namespace zephra::shell {
namespace {

// Developer mode's League Stat Check over the thirty-team league after its
// autoplayed season: one pass over the player files and the whole report.
void BM_LeagueStatCheckOfThirtyTeams(benchmark::State& state) {
  const bench::SnapshotSeason season;
  const test::TempFolder drive;
  const char* old = std::getenv("ZEPHRA_ROOT");
  const std::string kept = old == nullptr ? "" : old;
  setenv("ZEPHRA_ROOT", drive.Path().c_str(), 1);
  std::filesystem::create_directories(platform::DeveloperRoot());
  for (auto _ : state) LeagueStatCheck();
  if (old == nullptr) unsetenv("ZEPHRA_ROOT"); else setenv("ZEPHRA_ROOT", kept.c_str(), 1);
}
BENCHMARK(BM_LeagueStatCheckOfThirtyTeams)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zephra::shell
