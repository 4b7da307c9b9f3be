#pragma once

#include "store/records/players/player_record.h"
#include "store/stats/teams/combo_tables.h"

// Which league players every leader list passes over.
namespace zephra::reports {

// A player outside the chosen team group or without a team, with season 0
// or past 2050 or league 0 or past 20, a single-team part of a traded
// player's combined record, or one excluded from the leaders.
bool OutsideLeaderLists(const store::PlayerRecord& p, int player, const store::ComboTables& combos);

// A combined record that only repeats another ("---").
bool DuplicateCombo(int player, const store::ComboTables& combos);

}  // namespace zephra::reports
