#pragma once

#include <filesystem>

#include "platform/talk.h"
#include "tools/data/negro_league/negro_files.h"

// The Negro league schedule file's games in the league's schedule table, and
// the schedule tools of the Negro league form.
namespace zephra::tools::data {

struct ScheduleDate {
  int Month = 0;
  int Day = 0;
};

// "7/4" is 4 July, "10/12" 12 October.
ScheduleDate NegroScheduleDate(const std::string& date);

// The schedule file without its header row.
NegroTable ReadNegroSchedule();

// Every schedule row whose season is set (the numeric value of its last four
// characters) lies in 1900..1950; else the tool stops, naming the row.
void CheckNegroScheduleYears(const NegroTable& schedule);

// Rows 1, 3, 5 ... of the season appended to the schedule table, unplayed
// and computer-managed; a team code no in-league club carries leaves 0.
// The table's earlier games stay as they are. Returns the games added.
int AppendNegroSchedule(const NegroTable& schedule, int season);

// Writes the schedule table as the league's whole schedule file.
void SaveNegroSchedule(const std::filesystem::path& league);

// "Schedule Only": asks "Input <season> Schedule?" and appends the season's
// games of the file to the league's schedule; no closing message.
void ImportNegroScheduleOnly(const std::filesystem::path& league, platform::Talk& talk);

// Exchanges the visitors and the home team of every game of the schedule of
// the league in `league`; "DONE".
void FlipNegroSchedule(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
