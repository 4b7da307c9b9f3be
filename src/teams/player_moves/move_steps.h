#pragma once

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// Steps the player moves share.
namespace zephra::teams {

// The roster slot picked on the screen; 0 when none, after telling that a
// player must be highlighted, `to` following ("" or " to release").
int PickedSlotTo(const char* to);
// The player's place in every role table and depth chart of the manager
// pages is taken away; his saved-lineup places stay.
void ClearManagerSettings(store::PlayerRecord& p);
// Every daily-lineup entry of the team naming the slot is emptied.
void RemoveFromDailyLineups(int team, int slot);
// Every daily-lineup entry of the team is emptied.
void ClearDailyLineups(int team);
void WritePlayer2(int number, const store::PlayerRecord2& record);
// A created player of `team`: his names "NoName", his season, league and
// park the team's, age 20, the ratings edited in lists at their first
// choice and the middle ones at 5, his season lines and fielding zeroed.
void SetUpNewPlayer(store::PlayerRecord& p, int team);
// The picked slot is released; the selection cleared.
void ClearPick();

}  // namespace zephra::teams
