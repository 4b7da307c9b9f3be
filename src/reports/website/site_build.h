#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/busy_pointer.h"
#include "reports/website/box_pages.h"
#include "reports/team_loader.h"

// The league web site `BBCREATEWEBSITE` without its window: the choices,
// the index page and the build.
namespace zephra::reports {

// The window's check boxes and `GameList`; they keep their values while
// the program runs.
struct WebsiteChoices {
  bool Records = false;
  bool BattingLeaders = false;
  bool PitchingLeaders = false;
  bool TeamCharts = false;
  bool InjuryReport = false;
  bool AllStarVoting = false;
  bool TeamPages = false;
  bool UpcomingGames = false;  // `SkedCheck`
  int GameList = 0;            // 0 "None" .. 6 "All Games"
};

WebsiteChoices& Website();

// "index.htm": the standings, the chosen links, the recent games (a link
// only to a game with a page), the team grid and the upcoming games.
std::vector<std::string> IndexPageLines(const WebsiteChoices& choices, const std::vector<std::string>& standings,
                                        const std::vector<RecentGame>& recent);

// The build, over the league's tables and played games in memory: the
// folder "WEBSITE", the index and the chosen pages, every
// team loaded once through `load` (which loads `CurrentTeam` into side 1),
// every box read once. Tells "Website finished!" and the site's start
// page "index.htm" in its folder; a page that cannot be
// written stops the build and the user is told which. `busy` shows from
// the first page through "Website finished!" and goes before a failure's
// message. True when finished.
bool BuildWebsite(const WebsiteChoices& choices, const TeamLoader& load, const platform::BusyPointer& busy = {});

}  // namespace zephra::reports
