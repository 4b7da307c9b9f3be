/*
 * Lends the caller's players to the shared league tables for the rating steps, then takes them
 * back rated and leaves the player table empty.
 */
#include "generator/demo_ratings.h"

#include <utility>

#include "ratings/defaults/default_routine.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"

namespace zephra::generator {

void RateDemoPlayers(std::vector<store::PlayerRecord>& players, const DemoLeagueShape& shape) {
  store::EraTable(1, shape.Season) = shape.League1Era;
  store::EraTable(2, shape.Season) = shape.League2Era;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  tables.Players = std::move(players);
  tables.LeaguePlayerCount = static_cast<int>(tables.Players.size());
  ratings::RateLeaguePlayers(ratings::AllDefaultRatingSteps());
  players = std::move(tables.Players);
  // A moved-from vector has unspecified contents, so it is cleared to agree with the zero count.
  tables.Players.clear();
  tables.LeaguePlayerCount = 0;
}

}  // namespace zephra::generator
