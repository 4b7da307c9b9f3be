#pragma once

#include <string>
#include <vector>

#include "reports/league/team_compare.h"
#include "reports/team/team_grid.h"
#include "reports/team_loader.h"

namespace zephra::reports {

// A comparison grid as the team charts print it: the city in 11
// characters, each cell right-aligned in 4 or 5 by its heading.
void AppendChartText(const TeamGrid& grid, std::vector<std::string>& out);

// `BuildTeamCompare`: "TeamCharts.htm" from the replay "Batting",
// "Batting+" and "Pitching" grids of the league reports, with their
// team, season and totals choices as they stand (`load` serves the
// playoff view). Throws store::FileError.
void BuildTeamCompare(const TeamLoader& load);

}  // namespace zephra::reports
