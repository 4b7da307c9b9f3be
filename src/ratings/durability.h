#pragma once

#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::ratings {

// The durability of a player whose active games and era row are given,
// before the league-5 cache: 1..10. The league record's twin weighs plate
// appearances differently and has no floor for a 150-game player.
int DurabilityFor(const store::PlayerRecord& player, int activeGames, const store::EraRecord& era,
                  double seasonLengthFactor, bool leagueRecord);

// League-5 seasons before 1946 rate durability against the games his own
// team played, once: the value is kept in his extended record and used
// from then on. False for other players.
bool UseCachedDurability(store::PlayerRecord& player, store::PlayerRecord2& extended,
                         const store::EraRecord& era);

}  // namespace zephra::ratings
