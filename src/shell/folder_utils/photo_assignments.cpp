/*
 * Saves which photo each player has and gives the photos back later, even if players have changed
 * their numbers in between. Saving turns the players in memory into fixed-length records and
 * writes them as one file. Restoring builds the same kind of record for each team player and looks
 * for a saved one that agrees on names and real-season figures, so both directions depend on one
 * conversion.
 */
#include "shell/folder_utils/photo_assignments.h"

#include <algorithm>
#include <string>

#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

constexpr int kFreeAgent = 99;

std::filesystem::path AssignmentsFile() {
  return store::ResolveFileName(store::Folders().LeagueFolder, kPhotoAssignmentsFile);
}

// Team and photo are left out on purpose of matching, so a traded player is still found. At-bats
// and outs tell namesakes apart: 412 at-bats with 0 outs does not match 3 at-bats with 540 outs.
bool SameSavedPlayer(const PhotoAssignmentRecord& saved, const PhotoAssignmentRecord& now) {
  return saved.FirstName == now.FirstName && saved.LastName == now.LastName && saved.AtBats == now.AtBats &&
         saved.OutsPitched == now.OutsPitched;
}

}  // namespace

PhotoAssignmentRecord PhotoAssignmentOf(const store::PlayerRecord& p) {
  PhotoAssignmentRecord r;
  r.FirstName = p.FirstName;
  r.LastName = p.LastName;
  r.AtBats = p.SeasonBatting.AB;
  r.OutsPitched = p.Pitching[1].Outs;
  r.PhotoName = p.PhotoFile;
  r.SecondPhotoName.Set("");
  if (store::IsTeamNumber(p.Team)) {
    const store::TeamRecord& team = store::Teams(p.Team);
    // The city as stored, blank-padded to the wider field.
    std::copy(team.City.bytes.begin(), team.City.bytes.end(), r.TeamText.bytes.begin());
    // The stored city may be shorter than the 20 characters of the target; without this fill the
    // rest would not be blanks.
    std::fill(r.TeamText.bytes.begin() + team.City.bytes.size(), r.TeamText.bytes.end(), ' ');
    r.TeamAbbreviation = team.Abbreviation;
  } else if (p.Team == kFreeAgent) {
    r.TeamText.Set("FA");
    r.TeamAbbreviation.Set("FA");
  } else {
    r.TeamText.Set("");
    r.TeamAbbreviation.Set("");
  }
  return r;
}

std::vector<PhotoAssignmentRecord> ReadPhotoAssignments(const std::filesystem::path& file) {
  const store::RecordFile records(file, kPhotoAssignmentRecordLength);
  std::vector<PhotoAssignmentRecord> table;
  if (!records.Exists()) return table;
  const int count = records.CountRecordsWhole();
  table.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) table.push_back(records.Read<PhotoAssignmentRecord>(n));
  return table;
}

void SavePhotoAssignments() {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // The smaller of the two counts keeps the loop inside the table when the recorded count and the
  // table's size differ.
  const int count = std::min(all.LeaguePlayerCount, static_cast<int>(all.Players.size()));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * kPhotoAssignmentRecordLength);
  for (int n = 1; n <= count; ++n) {
    std::vector<std::uint8_t> record = store::EncodeRecord(PhotoAssignmentOf(all.LeaguePlayers(n)));
    // The record's fields add up to 150 bytes (15+15+20+3+2+2+30+30+33); the resize holds that
    // length, on which finding record n depends.
    record.resize(kPhotoAssignmentRecordLength, 0);
    bytes.append(record.begin(), record.end());
  }
  // The whole file is built in memory first and replaced in one step, so a failed write does not
  // leave a half-new list.
  store::WriteFileAtomically(AssignmentsFile(), bytes);
}

bool PhotoAssignmentsFound() {
  const store::RecordFile records(AssignmentsFile(), kPhotoAssignmentRecordLength);
  return records.Exists() && records.ByteLength() >= 100;
}

void RestorePhotoAssignments() {
  const std::vector<PhotoAssignmentRecord> saved = ReadPhotoAssignments(AssignmentsFile());
  store::LeaguePlayerTables& all = store::PlayerTables();
  const int count = std::min(all.LeaguePlayerCount, static_cast<int>(all.Players.size()));
  store::RecordFile players(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = all.LeaguePlayers(n);
    // Free agents, code 99, are skipped here as well, although saving gives them a record.
    if (!store::IsTeamNumber(p.Team)) continue;
    const PhotoAssignmentRecord now = PhotoAssignmentOf(p);
    for (const PhotoAssignmentRecord& entry : saved) {
      if (!SameSavedPlayer(entry, now)) continue;
      // Players whose photo already agrees cost no write.
      if (!(p.PhotoFile == entry.PhotoName)) {
        p.PhotoFile = entry.PhotoName;
        players.Write(n, p);
      }
      // The first match ends the search whether or not the photo differed, so a later record with
      // the same names and figures has no say.
      break;
    }
  }
}

}  // namespace zephra::shell
