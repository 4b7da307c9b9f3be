#pragma once

#include <array>
#include <vector>

#include "store/basics/grid_table.h"

// The player tables the right half's player views rank by, built for the
// stat set the panel shows (the left half may show the other one) and kept
// as numbers: each column is read and ranked once per build of the news
// tables, not per paint.
namespace zephra::shell {

class PlayerKeyTable {
 public:
  PlayerKeyTable() = default;
  explicit PlayerKeyTable(store::GridTable rows);

  int Rows() const { return static_cast<int>(players_.size()); }
  // The row's player number, 0 for a row blanked out.
  int Player(int row) const { return players_[static_cast<std::size_t>(row)]; }
  bool Qualified(int row) const { return qualified_[static_cast<std::size_t>(row)] != 0; }
  // The rows by a column's key, highest first; equal keys keep the
  // table's order.
  const std::vector<int>& Ranked(int column);

 private:
  static constexpr int kColumns = 23;
  store::GridTable rows_;
  std::vector<int> players_;
  std::vector<char> qualified_;
  std::array<std::vector<int>, kColumns> ranked_{};
  std::array<bool, kColumns> rankedYet_{};
};

struct PlayerViewKeys {
  PlayerKeyTable Batters;
  PlayerKeyTable Pitchers;
};

// Both stat sets' tables, each with the build of the news tables it was
// made after.
struct PlayerViewCache {
  std::array<unsigned, 2> Build{};
  std::array<PlayerViewKeys, 2> Keys;
};

// The tables of stat set 1 or 2 for the news tables' last build, made
// again only after a new one; empty while the news tables are.
PlayerViewKeys& PlayerKeysFor(PlayerViewCache& cache, int statSet);

}  // namespace zephra::shell
