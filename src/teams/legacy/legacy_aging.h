#pragma once

#include "store/records/players/player_record.h"

// A legacy player's real-season lines carried into his next season.
namespace zephra::teams {

// Whether the aging step touches him: a league player or free agent with
// real games, not a rookie in the pool.
bool AgedByLegacy(const store::PlayerRecord& p);

// Ages one player: toward a later real season of his in the historical
// table, into a fitting historical season when he is young and unused, or
// by generic factors around a drawn peak age.
void AgeLegacyPlayer(store::PlayerRecord& p);
// The generic aging alone.
void AgeGenerically(store::PlayerRecord& p);
// His lines moved toward the historical record `later` by the weight w.
void BlendTowardLaterSeason(store::PlayerRecord& p, const store::PlayerRecord& later, double w);

// Every aged player of the league in `NewSeasonFolder` written back.
void LegacyAging();

}  // namespace zephra::teams
