/*
 * Times the data work behind a repaint of the scheduled-games screen, without drawing anything.
 * The setup builds and opens a thirty-team league in a temporary folder, loads its schedule and
 * picks a date with fifteen games. Each iteration then makes the list rows and tile texts of that
 * date's games and the standings panel.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "support/source_folders.h"
#include "season/schedule_screen/day_tiles.h"
#include "season/schedule_screen/standings_panel.h"
#include "season/schedule_screen/tile_starters.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/shipped_files.h"
#include "store/state/state.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

// What the scheduled-games screen computes when it repaints after a game:
// the day's fifteen tiles and day list and the standings of thirty teams.
// The tiles' starters are found on the first repaint and kept after it.
void BM_DayRepaintAfterGame(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(folder / "Seasons");
  store::InstallShippedProgramFiles(zephra::test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
  std::map<int, int> perDate;
  const store::LeagueTables& league = store::League();
  // Month and day are packed into one key, so June 5 becomes 605. The map keeps its keys sorted,
  // which puts the dates in calendar order.
  for (int n = 1; n <= league.ScheduleCount; ++n) ++perDate[league.Schedule[n].Month * 100 + league.Schedule[n].Day];
  int date = 0;
  for (const auto& [key, count] : perDate) {
    // The first match is the earliest such date in the calendar.
    if (count == 15) {
      date = key;
      break;
    }
  }
  // No packed date can be 0, so 0 still means that none was found.
  if (date == 0) {
    state.SkipWithError("no date with fifteen games");
    return;
  }
  for (auto _ : state) {
    // The key is taken apart again: 605 / 100 is month 6 and 605 % 100 is day 5.
    const std::vector<int> games = DayTileGames(date / 100, date % 100, 0);
    for (int game : games) {
      benchmark::DoNotOptimize(DayListRow(game, false));
      benchmark::DoNotOptimize(TileTextsOf(game, false, false, TileStarters(game)));
    }
    benchmark::DoNotOptimize(BuildStandingsPanel());
  }
  test::ResetProgramState();
}
BENCHMARK(BM_DayRepaintAfterGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::season
