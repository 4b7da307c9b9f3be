#pragma once

#include "postgame/box_file/box_score_groups.h"
#include "store/records/teams/team_record.h"

namespace zephra::exchange::files {

// Adds box entry k's lines to the team's replay totals (stat set 2):
// batting and against lines by split, the running totals, the pitching
// totals (a complete game, batters faced, balks, earned runs, holds, outs,
// runs, blown saves, wild pitches), the fielding totals over positions 1..9,
// the outfield assists and the catcher's passed balls, steals against and
// runners caught. Decisions, the starter and reliever split and poor plays
// are the posting's own.
void CreditEntryToTeam(store::TeamRecord& team, const postgame::BoxGameLines& lines, int k);

}  // namespace zephra::exchange::files
