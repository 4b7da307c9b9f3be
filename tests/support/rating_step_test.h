#pragma once

#include <vector>

#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "support/store_test.h"

namespace zephra::test {

// A default-rating step test: a player table in memory and era rows set by hand.
class RatingStepTest : public StoreTest {
 protected:
  // A player of season 2000 in league 1.
  static store::PlayerRecord Player() {
    store::PlayerRecord p;
    p.Season = 2000;
    p.League = 1;
    p.Team = 1;
    p.FirstName.Set("Test");
    p.LastName.Set("Player");
    return p;
  }

  // The players become LeaguePlayers 1..n.
  static void SetPlayers(std::vector<store::PlayerRecord> players) {
    store::LeaguePlayerTables& tables = store::PlayerTables();
    tables.Players = std::move(players);
    tables.LeaguePlayerCount = static_cast<int>(tables.Players.size());
  }

  // Runs a step over the one player and gives him back.
  static store::PlayerRecord Rated(const store::PlayerRecord& p, void (*step)()) {
    SetPlayers({p});
    step();
    return store::PlayerTables().LeaguePlayers(1);
  }

  static store::EraRecord& Era(int league, int season) { return store::EraTable(league, season); }
};

}  // namespace zephra::test
