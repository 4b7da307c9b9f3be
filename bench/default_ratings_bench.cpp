#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "generator/demo_league.h"
#include "generator/demo_players.h"
#include "ratings/defaults/default_routine.h"
#include "ratings/state.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/state.h"

namespace zephra::ratings {
namespace {

constexpr int kBenchPlayers = 20000;

// A league of 20,000 demo players with real-season lines, on the rosters of
// the 120 team numbers as far as they hold them.
std::vector<store::PlayerRecord> BenchLeague() {
  store::SeedRandom(2019);
  const store::EraRecord era = generator::ModernEraRow();
  store::EraTable(1, 2019) = era;
  store::EraTable(2, 2019) = era;
  std::vector<store::PlayerRecord> players;
  const std::vector<generator::RosterSpot> plan = generator::TeamRosterPlan(true, 4);
  for (int n = 1; n <= kBenchPlayers; ++n) {
    const int team = store::kTeamNumbers[static_cast<std::size_t>(n % store::kTeamCount)];
    const generator::PlayerContext context{2019, store::TeamLeagueByNumber(team), team, 1, false, "BEN"};
    const generator::RosterSpot& spot = plan[static_cast<std::size_t>(n) % plan.size()];
    players.push_back(generator::MakeDemoPlayer(spot, era, context, "First", "Last" + std::to_string(n), 1));
    store::TeamRecord& record = store::Teams(team);
    record.InLeague = 1;
    record.Season = 2019;
    const int slot = n / store::kTeamCount + 1;
    if (slot <= 100) record.Roster[slot] = static_cast<std::int16_t>(n);
  }
  return players;
}

// All sixteen default-rating steps, with the damaged-record repair and the
// league range factors, over a 20,000-player league in memory.
void BM_RateLeaguePlayers(benchmark::State& state) {
  const std::vector<store::PlayerRecord> league = BenchLeague();
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (auto _ : state) {
    state.PauseTiming();
    tables.Players = league;
    tables.LeaguePlayerCount = kBenchPlayers;
    state.ResumeTiming();
    RateLeaguePlayers(AllDefaultRatingSteps());
    benchmark::DoNotOptimize(tables.Players.data());
  }
  state.SetItemsProcessed(state.iterations() * kBenchPlayers);
  store::ResetStoreState();
  ResetRatingsState();
}
BENCHMARK(BM_RateLeaguePlayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::ratings
