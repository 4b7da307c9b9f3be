#pragma once

#include <filesystem>

#include "platform/talk.h"

// The free-agent pool of a season built from historical statistics: a
// player with stints on two or more clubs gets one free agent (team 99)
// summing his stints, with his stint ratings weighted by playing time.
namespace zephra::tools::data {

// Builds the pool of the league folder handed: migrates one-byte team numbers,
// removes duplicate free agents, appends one copy per multi-club identity
// and combines each free agent's stints into it. A league of Negro league
// records gets no pool: the build stops at the first such record. Shows
// nothing. LeaguePlayers and LeaguePlayerCount hold the result.
void CreateFreeAgents(const std::filesystem::path& league);

// Of free agents with one first and last name, the one with the most games
// (batting plus pitching; a tie goes to the later record) stays; the others
// get team 0 and their games, totals' at-bats and outs zeroed. Reloads
// LeaguePlayers first; never shortens the file.
void DeleteDuplicatFREEAGENTSCommandRoutine(const std::filesystem::path& league);

// "Re-Calc Free Agents Ratings": every free agent becomes team 0 and the
// pool is built again; ends with "DONE!".
void ReCalculateCombinedFreeAgentsCommandClick(const std::filesystem::path& league, platform::Talk& talk);

}  // namespace zephra::tools::data
