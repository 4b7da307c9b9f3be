#include "gamescreen/reports/leader_orders.h"

#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "store/numbers.h"

namespace zephra::gamescreen {

namespace {

constexpr int kStolenBasesColumn = 12;
constexpr int kWinsColumn = 7;
constexpr int kSavesColumn = 8;
constexpr int kStrikeoutsColumn = 9;

LeaderOrder Order(shell::SortTable grid, int column, int qualifiedColumn) {
  grid.SortDescending(column);
  LeaderOrder order;
  for (int row = 1; row < grid.Rows(); ++row) {
    order.push_back({static_cast<int>(store::Val(grid.Cell(row, 0))), store::Val(grid.Cell(row, qualifiedColumn)) == 1});
  }
  return order;
}

}  // namespace

BattingLeaderOrders NewsBattingOrders() {
  const shell::SortTable& grid = shell::News().BatterGrid;
  BattingLeaderOrders orders;
  orders.Average = Order(grid, shell::kBatterAverage, shell::kBatterQualified);
  orders.HomeRuns = Order(grid, shell::kBatterHomeRuns, shell::kBatterQualified);
  orders.RunsBattedIn = Order(grid, shell::kBatterRunsBattedIn, shell::kBatterQualified);
  orders.Doubles = Order(grid, shell::kBatterDoubles, shell::kBatterQualified);
  orders.Triples = Order(grid, shell::kBatterTriples, shell::kBatterQualified);
  orders.StolenBases = Order(grid, kStolenBasesColumn, shell::kBatterQualified);
  return orders;
}

PitchingLeaderOrders NewsPitchingOrders() {
  const shell::SortTable& grid = shell::News().PitcherGrid;
  PitchingLeaderOrders orders;
  orders.EarnedRunAverage = Order(grid, shell::kPitcherEra, shell::kPitcherQualified);
  orders.Wins = Order(grid, kWinsColumn, shell::kPitcherQualified);
  orders.Saves = Order(grid, kSavesColumn, shell::kPitcherQualified);
  orders.Strikeouts = Order(grid, kStrikeoutsColumn, shell::kPitcherQualified);
  return orders;
}

}  // namespace zephra::gamescreen
