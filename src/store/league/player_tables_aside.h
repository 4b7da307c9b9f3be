#pragma once

#include <utility>
#include <vector>

#include "store/league/league_players.h"

namespace zephra::store {

// The league's player tables set aside, both of them and their count, while
// other players take their place (a season valued as the one player of a
// league, a set of players read for a while); given back when this ends.
class PlayerTablesAside {
 public:
  explicit PlayerTablesAside(std::vector<PlayerRecord> players, std::vector<PlayerRecord2> extended = {}) {
    kept_.ReplacePlayers(std::move(players), std::move(extended));
    std::swap(kept_, PlayerTables());
  }
  ~PlayerTablesAside() { std::swap(kept_, PlayerTables()); }
  PlayerTablesAside(const PlayerTablesAside&) = delete;
  PlayerTablesAside& operator=(const PlayerTablesAside&) = delete;

 private:
  LeaguePlayerTables kept_;
};

}  // namespace zephra::store
