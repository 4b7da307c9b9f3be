#pragma once

#include "store/records/players/stat_lines.h"
#include "store/records/teams/team_record.h"

namespace zephra::postgame {

// Adds a player's batting line to his club's line, counter by counter; a
// counter the sum would not fit keeps its value.
void AddToTeamLine(store::TeamBattingLine& team, const store::BattingStatLine& player);

}  // namespace zephra::postgame
