#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zephra::season {

// Makes `name` (checked by ScheduleNameFromText) the league's schedule:
// a new schedule creates the file when it is missing, a renamed one copies
// the current file to it; the rules keep the name and the schedule is read
// again. A copy or creation the file system refuses is passed over.
void ApplyScheduleName(bool rename, const std::string& name);

// The parks a game can be moved to, by sort name (byte order): every named
// park, and park 1 whatever its name.
std::vector<std::pair<std::string, int>> ParkChoices();

// Sets the park of schedule game `game`; it becomes `CurrentPark` too.
void SetGamePark(int game, int park);

// Makes the league folder's file `name` the league's schedule: the rules
// keep its name (cut to their 30 characters) and the schedule is read from
// it. A failed write of the rules throws store::FileError.
void UseScheduleFile(const std::string& name);

}  // namespace zephra::season
