#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "store/records/league/leader_tables_record.h"

namespace zephra::postgame {

// The leaders' exchange sort of ranks 1..n: for i = 1..n and j = i..n the
// entries at i and j change places when exchange(i, j). Its tie order is the
// one every leader list keeps, so every such list sorts through this loop.
// Its first `ranks` passes alone leave ranks 1..ranks as the whole sort
// does, so a report that prints the top of a long list sorts only that top.
template <class Exchange, class Swap>
void ExchangeSortFirst(int n, int ranks, Exchange exchange, Swap swap) {
  for (int i = 1; i <= ranks && i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      if (exchange(i, j)) swap(i, j);
    }
  }
}

template <class Exchange, class Swap>
void ExchangeSort(int n, Exchange exchange, Swap swap) {
  ExchangeSortFirst(n, n, exchange, swap);
}

// The leader tables' exchange sort of ranks 1..N of one category, on
// exchange(value at i, value at j). It is worked out on rank numbers, so no
// entry is copied while sorting: order[r] is the old rank that ends at r.
template <int N, class ValueAt, class Exchange>
std::array<int, N + 1> ExchangeOrder(ValueAt valueAt, Exchange exchange) {
  // Each rank's value is read once: the sort compares them N * (N + 1) / 2 times.
  std::array<std::remove_cvref_t<decltype(valueAt(1))>, N + 1> values{};
  std::array<int, N + 1> order{};
  for (int r = 0; r <= N; ++r) order[static_cast<std::size_t>(r)] = r;
  for (int r = 1; r <= N; ++r) values[static_cast<std::size_t>(r)] = valueAt(r);
  const auto at = [&order](int r) -> int& { return order[static_cast<std::size_t>(r)]; };
  const auto value = [&values](int rank) { return values[static_cast<std::size_t>(rank)]; };
  ExchangeSort(
      N, [&](int i, int j) { return exchange(value(at(i)), value(at(j))); },
      [&](int i, int j) { std::swap(at(i), at(j)); });
  return order;
}

// Moves one field of the category's ranks 1..N into the order, each entry
// that changed rank once.
template <int N, class Grid>
void ApplyOrder(Grid& grid, int category, const std::array<int, N + 1>& order) {
  using Value = std::remove_cvref_t<decltype(grid[0])>;
  std::array<Value, N + 1> old{};
  for (int r = 1; r <= N; ++r) old[static_cast<std::size_t>(r)] = grid[store::LeaderTableEntry(r, category)];
  for (int r = 1; r <= N; ++r) {
    const int from = order[static_cast<std::size_t>(r)];
    if (from != r) grid[store::LeaderTableEntry(r, category)] = old[static_cast<std::size_t>(from)];
  }
}

}  // namespace zephra::postgame
