#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ratings/state.h"
#include "store/league/league_players.h"
#include "store/state/sides.h"

namespace zephra::teams {

// The team load rates the team's players in the league player table at
// their slot numbers 1..100; the pool entries there are kept and put back,
// so that a free agent of a low number stays in the pool.
class PoolEntriesKept {
 public:
  PoolEntriesKept() {
    Keep(store::PlayerTables().Players, players_);
    ratings::LeagueValueTables& values = ratings::LeagueValues();
    Keep(values.RatingValues, ratings_);
    Keep(values.SalaryValues, salaries_);
    Keep(values.WARValues, wars_);
    Keep(values.ProspectValues, prospects_);
    Keep(values.ActiveGames, activeGames_);
  }
  ~PoolEntriesKept() {
    PutBack(players_, store::PlayerTables().Players);
    ratings::LeagueValueTables& values = ratings::LeagueValues();
    PutBack(ratings_, values.RatingValues);
    PutBack(salaries_, values.SalaryValues);
    PutBack(wars_, values.WARValues);
    PutBack(prospects_, values.ProspectValues);
    PutBack(activeGames_, values.ActiveGames);
  }
  PoolEntriesKept(const PoolEntriesKept&) = delete;
  PoolEntriesKept& operator=(const PoolEntriesKept&) = delete;

 private:
  template <class T>
  static void Keep(const std::vector<T>& table, std::vector<T>& kept) {
    kept.assign(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(std::min(table.size(), kSlots)));
  }
  template <class T>
  static void PutBack(const std::vector<T>& kept, std::vector<T>& table) {
    std::copy(kept.begin(), kept.end(), table.begin());
  }

  static constexpr std::size_t kSlots = store::kRosterSlots;
  std::vector<store::PlayerRecord> players_;
  std::vector<std::uint8_t> ratings_;
  std::vector<std::int16_t> salaries_;
  std::vector<double> wars_;
  std::vector<double> prospects_;
  std::vector<std::int32_t> activeGames_;
};

}  // namespace zephra::teams
