#pragma once

#include <span>
#include <string>

#include "store/records/players/player_record.h"

// Traded players' partial-season records: a traded player stands in the
// league once per team he played for and once combined in the free-agent
// pool.
namespace zephra::teams {

// Whether every player's age lies in 15..100, so that age can tell two men
// of one name apart.
bool AgesUsable(std::span<const store::PlayerRecord> players);

// The key that finds one man's records: names, hands and (when usable) age,
// in capitals; a switch hitter stored as "B" counts as "S".
std::string PartialPlayerKey(const store::PlayerRecord& p, bool withAge);

// His playing time: the real at-bats of both split lines as batter and
// against him as pitcher, each taken as 0 when below 0 or above 1500
// (the record keeps the clamped values).
int ClampedUsage(store::PlayerRecord& p);

// Every partial record of a team player whose combined record is in the
// pool leaves his team; the combined record goes onto the roster of the
// team he batted or pitched most for, with a free roster entry, and with
// joinTeam takes that team as his own. Then duplicate men inside a team
// keep only the one who played most. With lastTeamWins the end date of a
// partial record's availability outweighs his at-bats, so the team he ended
// the season with takes him. Failed writes throw FileError.
void DeletePartialPlayersAndPlaceWithMostCommonTeam(bool joinTeam, bool lastTeamWins = false);

// The new draft league's cleanup: of records with the same first and last
// name only those with the most playing time keep their team; the others
// are deleted (team 0). Every record keeps its clamped at-bats.
void DeleteDraftLeaguePartialPlayers();

}  // namespace zephra::teams
