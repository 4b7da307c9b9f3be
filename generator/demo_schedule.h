#pragma once

#include <vector>

#include "store/records/league/schedule_record.h"

// A balanced schedule: every team plays only its own league, its division
// rivals as often as each other and the other divisions' teams as often as
// each other, home and away evenly.
namespace zephra::generator {

struct ScheduleLeague {
  std::vector<int> Teams;  // team numbers; each team's division follows from its number
};

struct ScheduleShape {
  int Season = 0;
  int StartMonth = 3;
  int StartDay = 28;
  // Games between two teams of one division and of different divisions,
  // over the whole season.
  int DivisionGames = 26;
  int OtherDivisionGames = 21;
  // The series those games are split into. While both kinds of pair still
  // meet the whole league plays round robins; the further meetings of
  // division rivals are round robins within each division.
  int DivisionMeetings = 8;
  int OtherDivisionMeetings = 8;
};

// The games of the season in date order, all unplayed and computer-managed,
// played in the home team's park. Throws std::invalid_argument for a league
// of fewer than two teams or a season that does not end within its year.
std::vector<store::ScheduleRecord> BuildBalancedSchedule(const std::vector<ScheduleLeague>& leagues,
                                                         const ScheduleShape& shape);

}  // namespace zephra::generator
