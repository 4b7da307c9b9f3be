#pragma once

#include <filesystem>

#include "store/league/teams/league_teams_view.h"

namespace zephra::store {

// Reads the schedule of the league folder `folder` into `Schedule` and
// repairs and completes it: park numbers, doubleheader game numbers, day and
// night letters, results restored from the played games and the display
// slots of each day's games. Loads the played games too. Throws FileError
// when a repair cannot be written. The forms without a folder work on the
// open league's, checked first.
void LoadSchedule(const std::filesystem::path& folder, const LeagueTeamsView& teams);
void LoadSchedule(const std::filesystem::path& folder);
void LoadSchedule();
void LoadSchedule(const LeagueTeamsView& teams);

// Writes the schedule to the league's schedule file, leaving out deleted
// games and empty records. The table is renumbered the same way, so game n
// in memory is record n of the file.
void SaveScheduleRecord(const std::filesystem::path& folder);
void SaveScheduleRecord();

// Writes game n of `Schedule` alone, as record n of the schedule file.
void SaveScheduleGame(const std::filesystem::path& folder, int n);
void SaveScheduleGame(int n);

}  // namespace zephra::store
