#pragma once

#include <filesystem>
#include <vector>

#include "store/league/teams/league_teams_view.h"
#include "store/records/league/game_score_record.h"

namespace zephra::store {

// Reads the played games of "BBSCORES" into `GameScores`, clears the fields
// of records written by older editions, loads the playoff brackets, marks
// which played games belong to the playoffs, and writes back the records
// that changed. The forms without a folder work on the open league's.
void LoadGameScores(const std::filesystem::path& folder, const LeagueTeamsView& teams);
void LoadGameScores();
void LoadGameScores(const LeagueTeamsView& teams);

// The played games of "BBSCORES" in a league folder as stored, read only:
// for another league than the open one, whose tables stay as they are.
std::vector<GameScoreRecord> ReadPlayedGames(const std::filesystem::path& folder);

}  // namespace zephra::store
