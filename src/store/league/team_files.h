#pragma once

namespace zephra::store {

// Single-record reads and writes of one team's records in the league folder,
// between the files and the league team tables. Writes throw FileError.

void ReadTeamRecord(int team);   // "Teamdata" record team -> Teams(team)
void WriteTeamRecord(int team);  // Teams(team) -> "Teamdata" record team

// Managers(team) and TeamLineups(team) from / to "BBManager" records team and team + 80.
void LoadManagerRecords(int team);
void SaveManagerRecords(int team);
void WriteManagerRecord(int team);      // the manager profile only
void WriteTeamLineupRecord(int team);  // the lineup record only

void LoadTeamSounds(int team);  // "BBTeamSounds" record team -> TeamSounds(team)
void SaveTeamSounds(int team);

}  // namespace zephra::store
