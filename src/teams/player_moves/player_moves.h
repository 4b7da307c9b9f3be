#pragma once

#include "store/records/players/player_record.h"

// Moving players on and off the team shown on the roster screen (side
// `CurrentSide`, team `CurrentTeam`), each on the player picked in the grid.
// Each returns true when it changed something the screen must redraw.
namespace zephra::teams {

// Games in replay seasons: his statistics must stay with the team.
int ReplayGames(const store::PlayerRecord& p);
// The number a new record of "BBPLAYER" takes.
int NextPlayerNumber();

bool ReleasePlayerCommand();
bool ReleaseAllPlayersCommand();
bool DeletePlayerCommand();
bool CopyPlayerCommand();
// `tab` is the roster tab the player is created on: the Batters or
// Pitchers tab lists him.
bool CreatePlayerCommand(int tab);
// After the player editor on the created player: the team is saved and
// loaded again, so his edits reach the files and his derived values follow.
void FinishCreatePlayer();

}  // namespace zephra::teams
