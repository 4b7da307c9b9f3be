#pragma once

#include "store/league/teams/league_teams_view.h"

namespace zephra::store {

// Gives every game of the open schedule a day or night letter when the
// schedule lacks them: all day games before night baseball, otherwise
// from the historical table for the league's season. May correct a team's
// abbreviation to its franchise code.
void ConvertDayNight(LeagueTeamsView& teams);

}  // namespace zephra::store
