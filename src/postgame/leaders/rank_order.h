#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "store/records/leader_tables_record.h"

namespace zephra::postgame {

// The leader tables' exchange sort of ranks 1..N of one category: for i =
// 1..N and j = i..N the entries at i and j change places when
// exchange(value at i, value at j). It is worked out on rank numbers, so no
// entry is copied while sorting: order[r] is the old rank that ends at r.
template <int N, class ValueAt, class Exchange>
std::array<int, N + 1> ExchangeOrder(ValueAt valueAt, Exchange exchange) {
  std::array<int, N + 1> order{};
  for (int r = 0; r <= N; ++r) order[static_cast<std::size_t>(r)] = r;
  for (int i = 1; i <= N; ++i) {
    for (int j = i; j <= N; ++j) {
      int& a = order[static_cast<std::size_t>(i)];
      int& b = order[static_cast<std::size_t>(j)];
      if (exchange(valueAt(a), valueAt(b))) std::swap(a, b);
    }
  }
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
