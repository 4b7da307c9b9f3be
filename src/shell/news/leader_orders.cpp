/*
 * Gives the game screen its leader orders, worked out from the opening screen's batter and pitcher
 * grids through functions put into a service table. The installed functions read the grids when
 * they are called, not when they are installed, so each answer follows the latest build. The
 * digests let a caller tell whether a grid has changed, and the league averages come from the
 * value tables built along with the grids.
 */
#include "shell/news/leader_orders.h"

#include "gamescreen/reports/leader_orders.h"
#include "reports/leader_boards/keys/replay_norms.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "store/basics/numbers.h"

namespace zephra::shell {

namespace {

constexpr int kStolenBasesColumn = 12;
constexpr int kWinsColumn = 7;
constexpr int kSavesColumn = 8;
constexpr int kStrikeoutsColumn = 9;

// Takes the grid by value, so sorting for one category leaves the shared News() grid in its own
// order. Each entry pairs the player number from column 0 with whether his qualified cell is 1;
// unqualified players stay in the order. Reading starts at row 1, below the headings.
gamescreen::LeaderOrder Order(store::GridTable grid, int column, int qualifiedColumn) {
  grid.SortDescending(column);
  gamescreen::LeaderOrder order;
  for (int row = 1; row < grid.Rows(); ++row) {
    order.push_back({static_cast<int>(store::Val(grid.Cell(row, 0))), store::Val(grid.Cell(row, qualifiedColumn)) == 1});
  }
  return order;
}

gamescreen::BattingLeaderOrders BattingOrders() {
  const store::GridTable& grid = News().BatterGrid;
  gamescreen::BattingLeaderOrders orders;
  orders.Average = Order(grid, kBatterAverage, kBatterQualified);
  orders.HomeRuns = Order(grid, kBatterHomeRuns, kBatterQualified);
  orders.RunsBattedIn = Order(grid, kBatterRunsBattedIn, kBatterQualified);
  orders.Doubles = Order(grid, kBatterDoubles, kBatterQualified);
  orders.Triples = Order(grid, kBatterTriples, kBatterQualified);
  orders.StolenBases = Order(grid, kStolenBasesColumn, kBatterQualified);
  return orders;
}

gamescreen::PitchingLeaderOrders PitchingOrders() {
  const store::GridTable& grid = News().PitcherGrid;
  gamescreen::PitchingLeaderOrders orders;
  orders.EarnedRunAverage = Order(grid, kPitcherEra, kPitcherQualified);
  orders.Wins = Order(grid, kWinsColumn, kPitcherQualified);
  orders.Saves = Order(grid, kSavesColumn, kPitcherQualified);
  orders.Strikeouts = Order(grid, kStrikeoutsColumn, kPitcherQualified);
  return orders;
}

// FNV-1a over the shape and every cell, each cell closed by a byte no text
// holds, so moved boundaries change the digest too.
std::uint64_t Digest(const store::GridTable& table) {
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&](unsigned char byte) {
    hash ^= byte;
    hash *= kPrime;
  };
  for (int value : {table.Rows(), table.Cols()}) {
    // Four bytes, lowest first, so 3 rows enter as 3, 0, 0, 0 on every platform.
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(value >> shift));
  }
  for (int row = 0; row < table.Rows(); ++row) {
    for (int col = 0; col < table.Cols(); ++col) {
      for (char c : table.Cell(row, col)) mix(static_cast<unsigned char>(c));
      // Without this closing byte the neighbouring cells 12 and 3 would hash like 1 and 23.
      mix(0);
    }
  }
  return hash;
}

}  // namespace

void InstallLeaderServices() {
  gamescreen::LeaderServices& s = gamescreen::LeaderServiceTable();
  s.BattingOrders = BattingOrders;
  s.PitchingOrders = PitchingOrders;
  s.DisplayStatSet = [] { return NewsView().DisplayStatSet; };
  s.BattingTableDigest = [] { return Digest(News().BatterGrid); };
  s.PitchingTableDigest = [] { return Digest(News().PitcherGrid); };
  // The opening screen's replay averages: entries 0, 1, 2 and 4 of its
  // league value tables.
  reports::ReplayNormServiceTable().LeagueNorms = [](int league) {
    // The value tables are indexed by league 1 or 2; another number gets default norms instead of
    // a read from them.
    if (league < 1 || league > 2) return reports::ReplayNorms{};
    const auto& values = News().TestValueTables;
    const auto at = static_cast<std::size_t>(league);
    // Table 3, runs per win, is skipped.
    return reports::ReplayNorms{values[0][at], values[1][at], values[2][at], values[4][at]};
  };
}

}  // namespace zephra::shell
