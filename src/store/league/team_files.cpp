/*
 * Moves single team records between the open league's files and the in-memory team tables. The
 * functions go through LeagueFile, which checks the team number and picks the file, and the number
 * then serves as both record number and table index. Manager and lineup records share one file,
 * the lineups kLineupRecordOffset records further on.
 */
#include "store/league/team_files.h"

#include <stdexcept>

#include "store/league/league_teams.h"
#include "store/records/record_file.h"
#include "store/state.h"

namespace zephra::store {

namespace {

// A number that is not a team would land on another team's record (the
// lineup record of 150 is the manager record of 230).
RecordFile LeagueFile(const char* name, int recordLength, int team) {
  // Thrown before a file object exists, so a bad number neither reads nor writes.
  if (!IsTeamNumber(team)) throw std::out_of_range("not a team number");
  return RecordFile(Folders().LeagueFolder / name, static_cast<std::size_t>(recordLength));
}

}  // namespace

void ReadTeamRecord(int team) { LeagueFile(kTeamFile, kTeamRecordLength, team).Read(team, Teams(team)); }

void WriteTeamRecord(int team) { LeagueFile(kTeamFile, kTeamRecordLength, team).Write(team, Teams(team)); }

void LoadManagerRecords(int team) {
  const RecordFile file = LeagueFile(kManagerFile, kManagerRecordLength, team);
  file.Read(team, Managers(team));
  // With the offset of 80, team 5 has its manager in record 5 and its lineup in record 85.
  file.Read(team + kLineupRecordOffset, TeamLineups(team));
}

void SaveManagerRecords(int team) {
  RecordFile file = LeagueFile(kManagerFile, kManagerRecordLength, team);
  file.WriteChanged(team, Managers(team));
  file.WriteChanged(team + kLineupRecordOffset, TeamLineups(team));
}

// Leaves the lineup record alone, so unsaved lineup changes in memory stay unsaved.
void WriteManagerRecord(int team) {
  LeagueFile(kManagerFile, kManagerRecordLength, team).WriteChanged(team, Managers(team));
}

void WriteTeamLineupRecord(int team) {
  LeagueFile(kManagerFile, kManagerRecordLength, team).WriteChanged(team + kLineupRecordOffset, TeamLineups(team));
}

void LoadTeamSounds(int team) {
  LeagueFile(kTeamSoundsFile, kTeamSoundsRecordLength, team).Read(team, TeamSounds(team));
}

void SaveTeamSounds(int team) {
  LeagueFile(kTeamSoundsFile, kTeamSoundsRecordLength, team).WriteChanged(team, TeamSounds(team));
}

}  // namespace zephra::store
