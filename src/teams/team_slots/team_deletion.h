#pragma once

#include <string>
#include <vector>

#include "platform/busy_pointer.h"

// Emptying team slots: a tile's team, or the teams chosen in the deletion
// window. A deleted team's slot opens, its roster empties, its players
// become free agents, its replay season is zeroed and its scheduled games
// leave the schedule.
namespace zephra::teams {

struct DeletableTeam {
  int Team = 0;
  std::string City;
};

// Teams in use without a replay game, by city in character order.
std::vector<DeletableTeam> DeletableTeams();

// A tile's "Delete": refuses an open slot, asks twice, deletes. True when
// the team was deleted.
bool DeleteTeamOfTile(int team);

// The window's "Delete Selected Teams ": refuses an empty choice, asks
// twice, deletes each under the busy pointer and tells the count. True when
// teams were deleted.
bool DeleteTeams(const std::vector<int>& teams, const platform::BusyPointer& busy = {});

}  // namespace zephra::teams
