#include <benchmark/benchmark.h>

#include "manager/profiles/default_managers.h"
#include "manager/profiles/manager_editor.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::manager {
namespace {

// The default manager generator in scope "ALL" with every box ticked, over
// the demo league: every club loaded, all thirteen steps, saved.
void BM_DefaultManagersForAllTeams(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    test::TempFolder folder;
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    DefaultManagerChoices choices = AllTeamsStartingChoices();
    choices.Ticked.fill(true);
    choices.PullStarter = 5;
    choices.StarterEpc = 12;
    choices.RelieverEpc = 6;
    state.ResumeTiming();
    GenerateAllManagers(choices);
    state.PauseTiming();
    state.counters["clubs"] = static_cast<double>(LeagueClubsByNumber().size());
    test::ResetProgramState();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DefaultManagersForAllTeams)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::manager
