/*
 * Times one build of the whole site from a league whose season is played first, untimed. The setup
 * depends on its order: the schedule is loaded before its games are marked and played, and the
 * scores and players are read after the run, so the pages see its results.
 */
#include <benchmark/benchmark.h>

#include "loading/team_load.h"
#include "reports/leader_boards/board_state.h"
#include "reports/website/site_build.h"
#include "season/autoplay/autoplay_run.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

// "Create Website" with every page and "All Games" over the demo league's
// whole season autoplayed: each team loaded once, each box read once.
void BM_WebsiteOfADemoSeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  store::LoadSchedule();
  // Seeded before the run, so the season starts from the same random draws each time.
  store::SeedRandom(1);
  test::MarkComputerGames(store::League().ScheduleCount);
  season::StartRun();
  store::LoadGameScores();
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  // Player numbers start at 1; each player becomes a candidate for both lists, whatever his
  // position.
  for (int p = 1; p <= store::PlayerTables().LeaguePlayerCount; ++p) {
    Board().BatterCandidates.push_back(p);
    Board().PitcherCandidates.push_back(p);
  }
  const WebsiteChoices all{true, true, true, true, true, true, true, true, 6};
  for (auto _ : state) {
    // A false result marks the benchmark as failed, so the time of an unfinished site is not
    // reported as a result.
    if (!BuildWebsite(all, [](int team, int side) { loading::LoadTeam(team, side); })) state.SkipWithError("the site was not finished");
  }
  state.counters["games"] = static_cast<double>(store::League().GameScoreCount);
  test::ResetProgramState();
}
BENCHMARK(BM_WebsiteOfADemoSeason)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace zephra::reports
