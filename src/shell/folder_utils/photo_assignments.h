#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "store/records/fixed_text.h"
#include "store/records/players/player_record.h"

namespace zephra::shell {

inline constexpr char kPhotoAssignmentsFile[] = "Photo-Assignments";
inline constexpr std::size_t kPhotoAssignmentRecordLength = 150;

// One player's photo as saved by the league folder utilities: record n of
// "Photo-Assignments" is player n.
struct PhotoAssignmentRecord {
  store::FixedText<15> FirstName;
  store::FixedText<15> LastName;
  store::FixedText<20> TeamText;  // the team's city; "FA" for a free agent
  store::FixedText<3> TeamAbbreviation;
  std::int16_t OutsPitched = 0;  // real season
  std::int16_t AtBats = 0;       // real season
  store::FixedText<30> PhotoName;
  store::FixedText<30> SecondPhotoName;  // never filled or read
  store::SpareBytes<33> Reserved;
};

template <class Io>
void Fields(Io& io, PhotoAssignmentRecord& r) {
  io(r.FirstName, r.LastName, r.TeamText, r.TeamAbbreviation, r.OutsPitched, r.AtBats, r.PhotoName,
     r.SecondPhotoName, r.Reserved);
}

// The record of one player: names, real-season at-bats and outs, photo,
// and his team's city and abbreviation (blank for a team that is not one).
PhotoAssignmentRecord PhotoAssignmentOf(const store::PlayerRecord& p);

// Every whole record of a "Photo-Assignments" file; none when missing.
std::vector<PhotoAssignmentRecord> ReadPhotoAssignments(const std::filesystem::path& file);

// Writes players 1..LeaguePlayerCount of the loaded league to the league
// folder's file, made anew.
void SavePhotoAssignments();

// Whether the league folder's file is long enough to restore from (100
// bytes or more); a missing file is not created.
bool PhotoAssignmentsFound();

// Gives each player of a team the photo of the first saved record with his
// names, at-bats and outs, and writes changed players back. Players of
// other team numbers keep theirs.
void RestorePhotoAssignments();

}  // namespace zephra::shell
