#pragma once

#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/stat_lines.h"

// Zeroing the counters of the statistics lines and tables that the resets
// share. Texts kept inside a line stay as they are.
namespace zephra::teams {

void ZeroCounters(store::BattingExtraLine& line);
void ZeroCounters(store::PitchingStatLine& line);

// The 33 per-opponent tables; the older record's tables that were never
// carried over stay.
void ZeroOpponentTables(store::OldOpponentTables& tables);
void ZeroOpponentTables(store::PlayerRecord3& tables);

}  // namespace zephra::teams
