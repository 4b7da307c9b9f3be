#pragma once

#include "store/records/players/player_record.h"

// The resets of a player's season dates and references the tools share.
namespace zephra::tools::data {

// Active from 1 January to 31 December.
void MakeActiveAllYear(store::PlayerRecord& p);

// None of the five inactive periods set.
void ClearInactivePeriods(store::PlayerRecord& p);

// Active all year with no inactive period.
void MakeAvailableAllYear(store::PlayerRecord& p);

// No previous team (its marker 99), draft round or acquired-from team.
void ClearPreviousTeamReferences(store::PlayerRecord& p);

}  // namespace zephra::tools::data
