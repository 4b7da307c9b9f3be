#pragma once

#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record2.h"

// Blocks of season counters cleared together, by the load repairs and by
// the statistics resets.
namespace zephra::store {

// The manager's won-lost breakdown: against left- and right-handed
// starters, in one-run and in extra-inning games.
void ClearRecordBreakdown(ManagerRecord& manager);

// The player's 30 best single games with their tie-break outs and the four
// counters kept with them.
void ClearBestGames(PlayerRecord2& extended);

}  // namespace zephra::store
