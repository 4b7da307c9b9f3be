#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "season/autoplay_run.h"
#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/random.h"
#include "store/records/player_record.h"
#include "store/stats/batting_counts.h"
#include "store/state.h"
#include "support/demo_league.h"
#include "support/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::season {
namespace {

// Regular players: enough of the real season to judge a replay by.
constexpr double kRegularPA = 300;
constexpr double kRegularOuts = 50 * 3;

// Share of values within 75..125 % of their real ones.
double ShareNearReal(const std::vector<double>& real, const std::vector<double>& replay) {
  int near = 0;
  for (std::size_t i = 0; i < real.size(); ++i) {
    const double ratio = replay[i] / real[i];
    near += ratio >= 0.75 && ratio <= 1.25;
  }
  return real.empty() ? 0.0 : static_cast<double>(near) / static_cast<double>(real.size());
}

// The shipped demo league's whole season autoplayed between computer
// managers with every file written; the replay (stat set 2) is set against
// the real season (stat set 1) and the table printed.
void BM_DemoSeasonFidelity(benchmark::State& state) {
  const test::TempFolder folder;
  for (auto _ : state) {
    test::ResetProgramState();
    test::RecordingDialogs dialogs;
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::LoadSchedule();
    store::SeedRandom(1);
    const int games = test::MarkComputerGames(store::League().ScheduleCount);
    StartRun();

    const std::vector<store::PlayerRecord> players = test::LeaguePlayers();
    const test::LeagueLine real = test::SumStatSet(players, 1);
    const test::LeagueLine replay = test::SumStatSet(players, 2);
    std::vector<double> realOps, replayOps, realPA, replayPA, realOuts, replayOuts;
    for (const store::PlayerRecord& p : players) {
      const test::LeagueLine r = test::PlayerLine(p, 1);
      const test::LeagueLine s = test::PlayerLine(p, 2);
      if (r.PA() >= kRegularPA) {
        realPA.push_back(r.PA());
        replayPA.push_back(s.PA());
        realOps.push_back(r.Ops());
        replayOps.push_back(s.Batting.AB > 0 ? s.Ops() : 0.0);
      }
      if (r.Outs >= kRegularOuts) {
        realOuts.push_back(r.Outs);
        replayOuts.push_back(s.Outs);
      }
    }
    const double teamGames = 2.0 * games;
    std::printf("%-22s %9s %9s\n", "measure", "real", "replay");
    std::printf("%-22s %9.4f %9.4f\n", "AVG", store::AverageOf(real.Batting), store::AverageOf(replay.Batting));
    std::printf("%-22s %9.4f %9.4f\n", "OBP", store::OnBaseOf(real.Batting), store::OnBaseOf(replay.Batting));
    std::printf("%-22s %9.4f %9.4f\n", "SLG", store::SluggingOf(real.Batting), store::SluggingOf(replay.Batting));
    std::printf("%-22s %9.4f %9.4f\n", "HR/PA", real.Batting.HR / real.PA(), replay.Batting.HR / replay.PA());
    std::printf("%-22s %9.4f %9.4f\n", "BB/PA", real.Batting.BB / real.PA(), replay.Batting.BB / replay.PA());
    std::printf("%-22s %9.4f %9.4f\n", "SO/PA", real.Batting.K / real.PA(), replay.Batting.K / replay.PA());
    std::printf("%-22s %9.3f %9.3f\n", "runs/team game", real.R / teamGames, replay.R / teamGames);
    std::printf("%-22s %9d %9d\n", "complete games", real.CG, replay.CG);
    std::printf("%-22s %9d %9d\n", "saves", real.Sv, replay.Sv);
    std::printf("regular batters %zu: OPS r = %.3f; within 75..125 %% of real PA: %.1f %%\n", realPA.size(),
                test::Correlation(realOps, replayOps), 100.0 * ShareNearReal(realPA, replayPA));
    std::printf("regular pitchers %zu: within 75..125 %% of real innings: %.1f %%\n", realOuts.size(),
                100.0 * ShareNearReal(realOuts, replayOuts));
    state.counters["games"] = games;
  }
  test::ResetProgramState();
}
BENCHMARK(BM_DemoSeasonFidelity)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::season
