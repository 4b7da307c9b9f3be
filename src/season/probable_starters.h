#pragma once

#include <string>

#include "store/records/league/schedule_record.h"

// The probable starting pitchers of an unplayed game, as the screens that
// list upcoming games show them: name, wins-losses, then the replay earned
// run average after `separator`.
namespace zephra::season {

// The starter the computer manager would send out today for the team,
// loaded on `side`; its draws come from the display generator, so a result
// never depends on whether the line was shown. Empty when there is none.
std::string ManagerStarterLine(int side, int team, const std::string& separator);

// The starter of the team's own daily lineup for the game's date; empty
// when the lineup names none.
std::string DailyLineupStarterLine(int team, const store::ScheduleRecord& game, const std::string& separator);

}  // namespace zephra::season
