#pragma once

#include <string>

#include "store/records/players/player_record.h"

// The pool's players as the draft windows show, return and delete them.
namespace zephra::teams {

// Pool player `number`; an empty record for a number the pool does not hold.
const store::PlayerRecord& PoolPlayer(int number);

// The position of a drafted player in the draft grid: his primary position,
// "DH" without fielding games.
std::string GridPositionText(const store::PlayerRecord& p);

// Puts the player picked at `position` of `round` back in the pool: his
// team number becomes 99 in his record, the pick is reopened, his team's
// roster lets him go, and the pool is loaded again.
void CancelDraftPick(int round, int position);

// The player menu's "Delete" and the tools "Delete ALL Free Agents" and
// "Delete Partial Players", each after its questions; true when records
// were marked deleted (team 0) and written.
bool DeletePoolPlayer(int player);
bool DeleteAllFreeAgents();
bool DeletePartialPlayers();

}  // namespace zephra::teams
