#pragma once

#include "store/records/players/player_record.h"

// The last statistical step of a legacy roll: totals kept believable
// against the era, then split again by the opponent's hand.
namespace zephra::teams {

bool DriftedByLegacy(const store::PlayerRecord& p);

// One player's caps and floors against his era, his batting and pitching
// totals divided into the lines against each hand; no ratings.
void DriftLegacyPlayer(store::PlayerRecord& p);

// Every drifted player of the league in `NewSeasonFolder`, re-rated and written back.
void LegacyGeneric();

}  // namespace zephra::teams
