/*
 * Moves single team records between a league folder's files and the in-memory team tables. Each
 * operation but the lineup write comes in two forms: one takes a folder, the other passes on the
 * open league's folder. Both end in LeagueFile, which rejects bad team numbers before a file is
 * addressed. The tables are shared, so reading from another folder replaces the open league's
 * entry for that team.
 */
#include "store/league/teams/team_files.h"

#include <stdexcept>

#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

// A number that is not a team would land on another team's record (the
// lineup record of 150 is the manager record of 230).
RecordFile LeagueFile(const std::filesystem::path& folder, const char* name, int recordLength, int team) {
  if (!IsTeamNumber(team)) throw std::out_of_range("not a team number");
  return RecordFile(folder / name, static_cast<std::size_t>(recordLength));
}

RecordFile LeagueFile(const char* name, int recordLength, int team) {
  // The open folder is looked up on each call, so a change of league applies from the next call
  // on.
  return LeagueFile(Folders().LeagueFolder, name, recordLength, team);
}

}  // namespace

void ReadTeamRecord(int team) { ReadTeamRecord(team, Folders().LeagueFolder); }
void WriteTeamRecord(int team) { WriteTeamRecord(team, Folders().LeagueFolder); }

void ReadTeamRecord(int team, const std::filesystem::path& folder) {
  // The object expression runs before the arguments, so a bad number throws before Teams is
  // indexed with it.
  LeagueFile(folder, kTeamFile, kTeamRecordLength, team).Read(team, Teams(team));
}

void WriteTeamRecord(int team, const std::filesystem::path& folder) {
  LeagueFile(folder, kTeamFile, kTeamRecordLength, team).Write(team, Teams(team));
}

void LoadManagerRecords(int team) { LoadManagerRecords(team, Folders().LeagueFolder); }
void SaveManagerRecords(int team) { SaveManagerRecords(team, Folders().LeagueFolder); }
void WriteManagerRecord(int team) { WriteManagerRecord(team, Folders().LeagueFolder); }

void LoadManagerRecords(int team, const std::filesystem::path& folder) {
  const RecordFile file = LeagueFile(folder, kManagerFile, kManagerRecordLength, team);
  file.Read(team, Managers(team));
  // Managers and lineups share the file: with the offset of 80, team 201 uses records 201 and 281.
  // Both reads are needed to fill the team's two table entries.
  file.Read(team + kLineupRecordOffset, TeamLineups(team));
}

void SaveManagerRecords(int team, const std::filesystem::path& folder) {
  RecordFile file = LeagueFile(folder, kManagerFile, kManagerRecordLength, team);
  // These are two separate writes, so if the second throws, the first has already been issued.
  file.WriteChanged(team, Managers(team));
  file.WriteChanged(team + kLineupRecordOffset, TeamLineups(team));
}

void WriteManagerRecord(int team, const std::filesystem::path& folder) {
  // Touches the manager half only; lineup changes in memory wait for their own write.
  LeagueFile(folder, kManagerFile, kManagerRecordLength, team).WriteChanged(team, Managers(team));
}

void WriteTeamLineupRecord(int team) {
  // The check applies to the team number, not to the shifted record number, which may lie outside
  // the team range.
  LeagueFile(kManagerFile, kManagerRecordLength, team).WriteChanged(team + kLineupRecordOffset, TeamLineups(team));
}

void LoadTeamSounds(int team) { LoadTeamSounds(team, Folders().LeagueFolder); }
void SaveTeamSounds(int team) { SaveTeamSounds(team, Folders().LeagueFolder); }

void LoadTeamSounds(int team, const std::filesystem::path& folder) {
  LeagueFile(folder, kTeamSoundsFile, kTeamSoundsRecordLength, team).Read(team, TeamSounds(team));
}

void SaveTeamSounds(int team, const std::filesystem::path& folder) {
  LeagueFile(folder, kTeamSoundsFile, kTeamSoundsRecordLength, team).WriteChanged(team, TeamSounds(team));
}

}  // namespace zephra::store
