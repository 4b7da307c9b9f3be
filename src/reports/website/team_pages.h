#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/team/team_grid.h"
#include "reports/team_loader.h"

// The site's team pages: each league team's replay batter and pitcher
// grids, in name order, with the team totals.
namespace zephra::reports {

// `PrintTeamGRID`'s text of one grid: the names in 18 characters, then each
// cell in its heading's width; "HIDDEN" columns and the last (slot) column
// left out.
void AppendTeamGridText(const TeamGrid& grid, std::vector<std::string>& out);

// The team totals lines of team `team`'s replay season, each figure under
// its column of the "Standard" grid given.
std::string WebBattingTotalsLine(int team, const TeamGrid& batters);
std::string WebPitchingTotalsLine(int team, const TeamGrid& pitchers);

// The page's title: the city, and the nickname when it differs.
std::string TeamPageTitle(int team);

// The teams with a city, of the league alone when `leagueOnly`, sorted by
// city as the site lists them. The exchange sort is not stable: sorting the
// league's teams alone keeps a club outside it from reordering two of one city.
std::vector<int> TeamsByCity(bool leagueOnly);

// `TeamhtmL`: a page "teampage" + number + ".htm" for each league team.
// `load` loads `CurrentTeam` into side 1; `loaded(team)` is told after each
// load, so the caller can read the team's roster while it is there. Throws
// store::FileError when a page cannot be written.
void TeamhtmL(const TeamLoader& load, const std::function<void(int)>& loaded);

}  // namespace zephra::reports
