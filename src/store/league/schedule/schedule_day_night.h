#pragma once

#include "store/league/teams/league_teams_view.h"

namespace zephra::store {

// The historical day-game table in the program folder: 20-byte records of
// season, date, game of the day and the two franchise codes.
inline constexpr char kScheduleConvertFile[] = "BB-Schedule-Convert";
inline constexpr int kScheduleConvertRecordLength = 20;

// Gives every game of the open schedule a day or night letter when the
// schedule lacks them: all day games before night baseball, otherwise
// from the historical table for the league's season. May correct a team's
// abbreviation to its franchise code.
void ConvertDayNight(LeagueTeamsView& teams);

}  // namespace zephra::store
