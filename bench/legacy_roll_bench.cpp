/*
 * Times RollLegacyLeague alone, on a demo league opened afresh for every iteration. The roll works
 * on shared program state, so each iteration resets that state before and after, with the clock
 * paused.
 */
#include <benchmark/benchmark.h>

#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "teams/legacy/legacy_roll.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {
namespace {

// The demo league rolled into its next season: real rookies, ten draft
// rounds, rostered players retiring.
void BM_LegacyRollOfTheDemoLeague(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test::TempFolder folder;
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::LoadLeagueTeams();
    // The roll's own state is a shared object, so it is replaced here to keep one iteration's
    // values out of the next.
    Legacy() = LegacyRollState{};
    state.ResumeTiming();
    RollLegacyLeague(false);
    state.PauseTiming();
    // Reset while the temporary folder still exists, since the folder is removed at the end of the
    // iteration.
    test::ResetProgramState();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LegacyRollOfTheDemoLeague)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::teams
