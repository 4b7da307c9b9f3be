#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "narration/startup_tables.h"
#include "shell/news/set_news.h"
#include "shell/opening/games_grid.h"
#include "shell/opening/opening_paint.h"
#include "shell/state.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/files/temp_folder.h"

namespace zephra::shell {
namespace {

// The demo league's opening screen painted again and again with one games
// list: 0 "Recent Games", 1 "Headlines", 2 "Upcoming" with its starters
// kept between paints, 3 "Upcoming" with its starters found on every paint.
void BM_OpeningScreenRepaint(benchmark::State& state) {
  const test::TempFolder folder;
  const std::filesystem::path drive = folder / "drive";
  setenv("ZEPHRA_ROOT", drive.c_str(), 1);
  store::ResetStoreState();
  ResetShellState();
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(drive);
  store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
  store::SaveRecentLeagues();
  LoadLeagueForNews();
  const int list = static_cast<int>(state.range(0));
  const GamesView view = static_cast<GamesView>(list > 2 ? 2 : list);
  const OpeningSize size{7000, 9000, 1.3, 1};
  for (auto _ : state) {
    if (list == 3) ForgetUpcomingStarters();
    benchmark::DoNotOptimize(BuildOpeningPaint(size));
    benchmark::DoNotOptimize(BuildGamesGrid(view).Rows.size());
  }
  ResetShellState();
  store::ResetStoreState();
}

BENCHMARK(BM_OpeningScreenRepaint)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::shell
