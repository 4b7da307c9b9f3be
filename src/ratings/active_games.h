#pragma once

#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

// What the league's rules and data say about counting active games.
struct ActiveGamesRules {
  bool UseTransactionDates = false;
  bool NoAdditionalTransactionDates = false;
  double SeasonLengthFactor = 1;
};

ActiveGamesRules CurrentActiveGamesRules();

// The era row the active games and durability of a loaded player read: his
// league's, in his season, or in 2020 for a season outside
// firstSeason..2100.
const store::EraRecord& LoadedPlayerEraRow(const store::PlayerRecord& player, int firstSeason);
// The same for a league record, whose league outside 1..6 counts as 1 and
// whose season outside 1880..2100 as 2020.
const store::EraRecord& LeagueRecordEraRow(const store::PlayerRecord& player);

// The active games of a player whose season's era row is given. The loaded
// player's count is always limited to 30..162; the league record's only
// when his availability was taken off.
int ActiveGames(const store::PlayerRecord& player, const store::EraRecord& era, const ActiveGamesRules& rules,
                bool alwaysLimited);

}  // namespace zephra::ratings
