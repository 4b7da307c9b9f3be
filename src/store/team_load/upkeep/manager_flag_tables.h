#pragma once

#include "store/records/teams/team_lineup_record.h"

namespace zephra::store {

// A manager file carries five check boxes of each player's extended record
// in per-slot tables of the lineup record. Export copies them from the
// players of a side (slots 1..100) and marks the tables valid; import copies
// them back, or clears the players' boxes when the file's tables are not
// marked valid.
void ExportPlayerFlags(int side, TeamLineupRecord& lineups);
void ImportPlayerFlags(const TeamLineupRecord& lineups, int side);

}  // namespace zephra::store
