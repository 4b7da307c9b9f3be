#pragma once

#include <vector>

#include "store/records/schedule_record.h"

// A balanced schedule: every team plays only its own league, its division
// rivals more often than the other division, home and away evenly.
namespace zephra::generator {

struct ScheduleLeague {
  std::vector<int> Teams;  // team numbers; the first half is one division
};

struct ScheduleShape {
  int Season = 0;
  int StartMonth = 3;
  int StartDay = 28;
  // Games between two teams of one division and of different divisions,
  // over the whole season.
  int DivisionGames = 26;
  int OtherDivisionGames = 21;
};

// The games of the season in date order, all unplayed and computer-managed,
// played in the home team's park.
std::vector<store::ScheduleRecord> BuildBalancedSchedule(const std::vector<ScheduleLeague>& leagues,
                                                         const ScheduleShape& shape);

}  // namespace zephra::generator
