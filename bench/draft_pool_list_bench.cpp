#include <benchmark/benchmark.h>

#include "generator/demo_league.h"
#include "ratings/state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "store/state/window_flags.h"
#include "support/draft_league.h"
#include "support/uniform_eras.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/pool/pool_list.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

// The free-agent list of a 20,000-player pool rebuilt once per filter
// change, cycling through the position filters (all players overflow the
// 5000 shown and take a usage minimum). The players' figures are found in
// the first pass, before the timing.
void BM_PoolListRebuild20000Players(benchmark::State& state) {
  constexpr int kPlayers = 20000;
  store::ResetStoreState();
  ratings::ResetRatingsState();
  ResetTeamsState();
  ResetPoolList();
  test::FillEraAndParks(generator::ModernEraRow());
  test::SetOpenLeagueDraftLimits();
  store::Setup().DraftAgeMaxChoice = 99;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= kPlayers; ++n) tables.Players.push_back(test::DraftPoolPlayer(n));
  tables.Players2.assign(kPlayers, store::PlayerRecord2{});
  tables.LeaguePlayerCount = kPlayers;
  store::SetDraftWindowVisible(true);
  constexpr std::uint8_t kFilters[] = {0, 1, 2, 5, 13};
  for (std::uint8_t filter : kFilters) {
    store::League().DraftLog.PlayersFilter = filter;
    DisplayAgents();
  }
  std::size_t change = 0;
  for (auto _ : state) {
    store::League().DraftLog.PlayersFilter = kFilters[change++ % std::size(kFilters)];
    DisplayAgents();
    benchmark::DoNotOptimize(PoolList().Grid.Rows.size());
  }
  store::SetDraftWindowVisible(false);
  ResetPoolList();
  state.counters["players"] = kPlayers;
}
BENCHMARK(BM_PoolListRebuild20000Players)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
