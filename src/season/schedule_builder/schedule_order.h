#pragma once

#include "season/schedule_builder/scheduling_teams.h"

namespace zephra::season {

// Writes the schedule file in date order (month, then day, then the order
// in memory), leaving out deleted games, games without both teams and games
// whose date is outside 1..12 / 1..31. The schedule in memory is put in the
// same order first, so game n stays record n; "X" games become "D".
void UnloadSortedSchedule();

// Writes the current schedule, then makes a new one in memory: 1000 draws
// of two in-league teams, and two teams of one division exchange their
// whole schedules. Each club keeps its own "H"/"C" manager letters. False,
// and nothing changed, when no team is in the league.
bool ShuffleSchedule(const SchedulingTeams& teams);

}  // namespace zephra::season
