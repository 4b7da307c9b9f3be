#pragma once

#include <filesystem>

namespace zephra::store {

// Reads every team record of "Teamdata" of the league folder `folder` into
// Teams, repairs and cleans them, reads every team's manager and lineup
// records into Managers and TeamLineups, derives the usage factors and the
// teams per division, writes the repaired records back, and loads the era
// table and the playoffs. Does nothing while a saved game is being written,
// during an exhibition game, or while the game screen shows a game. A failed
// write throws FileError.
void LoadLeagueTeams(const std::filesystem::path& folder);
// The same for the open league, its folder checked first.
void LoadLeagueTeams();

// The parts of LoadLeagueTeams for one team, which a fuzz target runs
// without the league's other 119; a number that is no team does nothing.
// Its team record: read into Teams(t), repaired and cleaned, and written
// back as SaveTeamRecord would.
void LoadLeagueTeam(int t);
// Its manager and lineup records: read into Managers(team) and
// TeamLineups(team), upgraded, and written back when an upgrade changed them.
void LoadLeagueManager(int team);

// Writes Teams(t) to record t of "Teamdata" of the league folder `folder`
// for t = 1..80, 201..240 (only the records whose bytes differ from the
// file). A team whose city is empty is first marked as not in the league.
void SaveTeamRecord(const std::filesystem::path& folder);
// The same into the open league's folder.
void SaveTeamRecord();

// TeamUsageFactors from the era table's games per season: a team whose real
// season was shorter than the longest in the league gets the ratio, within
// 1..1.5; every other team, and a team whose era row has no games, gets 1.
void ComputeTeamUsageFactors();

// DivisionTeamCount: the in-league teams of each division.
void CountDivisionTeams();

// The in-league teams as the last count of the divisions found them.
int LeagueTeamCount();

}  // namespace zephra::store
