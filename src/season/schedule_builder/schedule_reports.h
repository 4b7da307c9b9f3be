#pragma once

#include <string>
#include <vector>

#include "season/schedule_builder/scheduling_teams.h"

namespace zephra::season {

// The league schedule report: every game in stored order.
std::vector<std::string> LeagueScheduleReport(const SchedulingTeams& teams);

// One team's games by date.
std::vector<std::string> TeamScheduleReport(const SchedulingTeams& teams, int team);

// Writes the lines as the report file of the league folder, for the viewer.
void WriteScheduleReport(const std::vector<std::string>& lines);

}  // namespace zephra::season
