#pragma once

#include <filesystem>

namespace zephra::store {

// Single-record reads and writes of one team's records in a league folder
// (without one, the open league's), between the files and the league team
// tables. Writes throw FileError.

void ReadTeamRecord(int team);   // "Teamdata" record team -> Teams(team)
void WriteTeamRecord(int team);  // Teams(team) -> "Teamdata" record team
void ReadTeamRecord(int team, const std::filesystem::path& folder);
void WriteTeamRecord(int team, const std::filesystem::path& folder);

// Managers(team) and TeamLineups(team) from / to "BBManager" records team and team + 80.
void LoadManagerRecords(int team);
void SaveManagerRecords(int team);
void WriteManagerRecord(int team);      // the manager profile only
void WriteTeamLineupRecord(int team);  // the lineup record only
void LoadManagerRecords(int team, const std::filesystem::path& folder);
void SaveManagerRecords(int team, const std::filesystem::path& folder);
void WriteManagerRecord(int team, const std::filesystem::path& folder);

void LoadTeamSounds(int team);  // "BBTeamSounds" record team -> TeamSounds(team)
void SaveTeamSounds(int team);
void LoadTeamSounds(int team, const std::filesystem::path& folder);
void SaveTeamSounds(int team, const std::filesystem::path& folder);

}  // namespace zephra::store
