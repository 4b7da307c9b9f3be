#pragma once

#include "store/records/players/player_record.h"

// The year-to-year variation of a legacy league's rostered players.
namespace zephra::teams {

// Whether variety and drift touch him: a league team's player who is not a
// real rookie (and, for the drift, not a rookie tagged "R").
bool VariedByLegacy(const store::PlayerRecord& p);

// One player's playing time, lines and several ratings varied a little.
void VaryLegacyPlayer(store::PlayerRecord& p);

// Every varied player of the league in `NewSeasonFolder` written back.
void LegacyVariety();

}  // namespace zephra::teams
