#pragma once

#include <filesystem>
#include <string>

#include "platform/talk.h"

// The schedule tools on the game-log archive's texts: the season's schedule
// built from its schedule text, the day-game list the schedule loader reads,
// and the two fixes that mark day games of the league's schedule.
namespace zephra::tools::data {

// "SKED BUILDER": the archive's schedule text of the league's season
// ("<year>Sked.txt") becomes the league's schedule, every game unplayed and
// numbered game 1 of its day, doubleheaders too. A code no club carries
// stops it with "Unaasigned Import for: " and the code, schedule unchanged.
void BuildArchiveSchedule(const std::filesystem::path& league, platform::Talk& talk);

// The day-game list "BB-Schedule-Convert" of the program folder rewritten
// from the archive's schedule texts of 1935..2013: one `DayGameEntry` per
// day game ("D", or "A"); tells the count. A season without a text is
// passed over.
void CreateDayGameList(platform::Talk& talk);

// "Correct DayNight": asked first; a game becomes a day game when a day row
// of the season's "BB<year>Schedule.csv" on its date names its visitors as
// visitor or home club. False when answered No.
bool CorrectDayNight(const std::filesystem::path& league, platform::Talk& talk);

// "Day/Night Sked Fix": each day row ("d") of the season's as-scheduled
// list in the second feed's folder marks the first game of its date and
// clubs a day game. Every row's visitor code is checked first; one no club
// carries stops it with the code and " NOT FOUND!", schedule unchanged.
void FixDayNightFromAsScheduled(const std::filesystem::path& league, platform::Talk& talk);

// The as-scheduled list's name for a season.
std::string AsScheduledFileName(int season);

}  // namespace zephra::tools::data
