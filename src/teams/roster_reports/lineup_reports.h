#pragma once

#include <string>
#include <vector>

// The four lineup reports of the roster screen for `team`, whose players
// are loaded on `side`.
namespace zephra::teams {

// The ten saved lineups, five against left-handers and five against
// right-handers, one column each.
std::vector<std::string> SavedLineupsReport(int side, int team);

// Every scheduled game's daily lineup, one line a game.
std::vector<std::string> DailyLineupsReport(int side, int team);

// The starts the daily lineups plan, by position and by player.
std::vector<std::string> ScheduledStartsReport(int side, int team);

// The replay season's starts by position.
std::vector<std::string> ReplayStartsReport(int side, int team);

}  // namespace zephra::teams
