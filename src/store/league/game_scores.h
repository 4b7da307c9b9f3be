#pragma once

#include "store/league/league_teams_view.h"

namespace zephra::store {

// Reads the played games of "BBSCORES" into `GameScores`, clears the fields
// of records written by older editions, loads the playoff brackets, marks
// which played games belong to the playoffs, and writes back the records
// that changed.
void LoadGameScores();
void LoadGameScores(const LeagueTeamsView& teams);

}  // namespace zephra::store
