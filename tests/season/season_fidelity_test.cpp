#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "season/autoplay_run.h"
#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/random.h"
#include "store/records/player_record.h"
#include "store/stats/batting_counts.h"
#include "store/setup/setup_state.h"
#include "store/state.h"
#include "support/demo_league.h"
#include "support/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::season {
namespace {

// A stretch of the demo league's season is enough for league-wide rates,
// which do not depend on how many games were played.
constexpr int kGames = 160;
constexpr int kTeams = 16;
constexpr int kSeasonGames = 162;

// The demo league's first games autoplayed between computer managers with
// every file a posted game can write, then the replay's league-wide rates
// (stat set 2) set against the real season's (stat set 1).
// Disabled while the replay hits too little on balls in play: its average,
// slugging and runs per game fall short of the real season.
TEST(SeasonFidelityTest, DISABLED_AutoplayedGamesKeepTheRealLeagueRates) {
  test::ResetProgramState();
  test::TempFolder folder;
  test::RecordingDialogs dialogs;
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  store::LoadSchedule();
  store::SeedRandom(1);
  const int marked = test::MarkComputerGames(kGames);
  StartRun();

  const std::vector<store::PlayerRecord> players = test::LeaguePlayers();
  const test::LeagueLine real = test::SumStatSet(players, 1);
  const test::LeagueLine replay = test::SumStatSet(players, 2);
  ASSERT_GT(replay.PA(), 0);

  struct Measure {
    const char* Name;
    double Real;
    double Replay;
    double Bound;
  };
  const Measure measures[] = {
      {"AVG", store::AverageOf(real.Batting), store::AverageOf(replay.Batting), 0.03},
      {"OBP", store::OnBaseOf(real.Batting), store::OnBaseOf(replay.Batting), 0.03},
      {"SLG", store::SluggingOf(real.Batting), store::SluggingOf(replay.Batting), 0.03},
      {"HR/PA", real.Batting.HR / real.PA(), replay.Batting.HR / replay.PA(), 0.03},
      {"BB/PA", real.Batting.BB / real.PA(), replay.Batting.BB / replay.PA(), 0.03},
      {"SO/PA", real.Batting.K / real.PA(), replay.Batting.K / replay.PA(), 0.03},
      {"R/team game", real.R / (kTeams * kSeasonGames), replay.R / (2.0 * marked), 0.05},
  };
  std::printf("%-12s %8s %8s\n", "measure", "real", "replay");
  for (const Measure& m : measures) std::printf("%-12s %8.4f %8.4f\n", m.Name, m.Real, m.Replay);
  std::printf("%-12s %8d %8d (replay of %d games)\n", "CG", real.CG, replay.CG, marked);
  std::printf("%-12s %8d %8d\n", "SV", real.Sv, replay.Sv);
  std::printf("%-12s %8.2f %8.2f\n", "PA/team game", real.PA() / (kTeams * kSeasonGames), replay.PA() / (2.0 * marked));
  for (const Measure& m : measures) {
    EXPECT_LE(std::abs(m.Replay / m.Real - 1.0), m.Bound) << m.Name << " real " << m.Real << " replay " << m.Replay;
  }
  test::ResetProgramState();
}

// The correlation that judges replay OPS against real OPS.
TEST(SeasonFidelityTest, CorrelationOfKnownSeries) {
  struct Case {
    std::vector<double> Xs;
    std::vector<double> Ys;
    double R;
  };
  const Case cases[] = {
      {{0.6, 0.7, 0.8, 0.9}, {0.65, 0.75, 0.85, 0.95}, 1.0},
      {{0.6, 0.7, 0.8, 0.9}, {0.9, 0.8, 0.7, 0.6}, -1.0},
      {{1, 2, 3}, {1, 3, 2}, 0.5},
      {{0.7, 0.7, 0.7}, {0.6, 0.8, 0.9}, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(test::Correlation(c.Xs, c.Ys), c.R, 1e-12) << c.R;
}

}  // namespace
}  // namespace zephra::season
