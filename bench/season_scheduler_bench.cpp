#include <benchmark/benchmark.h>

#include <memory>

#include "season/schedule_builder/schedule_order.h"
#include "season/schedule_builder/scheduler.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"

namespace zephra::season {
namespace {

// The thirty-team league's numbers: three divisions of five in each league.
SchedulingTeams ThirtyTeams() {
  SchedulingTeams teams;
  for (int first : {1, 11, 21, 41, 51, 61}) {
    for (int t = first; t < first + 5; ++t) teams[t].InLeague = true;
  }
  return teams;
}

// A 162-game season for thirty teams: the series built, approved and laid
// on the calendar, as "Create Schedule" and "Approve" do.
void BM_BuildThirtyTeamSeason(benchmark::State& state) {
  const SchedulingTeams teams = ThirtyTeams();
  auto scheduler = std::make_unique<SchedulerState>();
  store::SeedRandom(93);
  for (auto _ : state) {
    SchedulerPreferences prefs;
    ActivateScheduler(*scheduler, teams, prefs, true);
    BuildSeason(*scheduler, teams, prefs);
    benchmark::DoNotOptimize(BuildSchedule(*scheduler, 4, 1));
  }
  store::ResetStoreState();
}
BENCHMARK(BM_BuildThirtyTeamSeason)->Unit(benchmark::kMillisecond);

// The editor's "&Save" of that season: sorted in memory, written once.
void BM_SaveThirtyTeamSeasonInDateOrder(benchmark::State& state) {
  const test::TempFolder folder;
  store::Folders().LeagueFolder = folder.Path();
  const SchedulingTeams teams = ThirtyTeams();
  auto scheduler = std::make_unique<SchedulerState>();
  store::SeedRandom(93);
  SchedulerPreferences prefs;
  ActivateScheduler(*scheduler, teams, prefs, true);
  BuildSeason(*scheduler, teams, prefs);
  for (auto _ : state) {
    state.PauseTiming();
    BuildSchedule(*scheduler, 4, 1);
    state.ResumeTiming();
    UnloadSortedSchedule();
  }
  store::ResetStoreState();
}
BENCHMARK(BM_SaveThirtyTeamSeasonInDateOrder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::season
