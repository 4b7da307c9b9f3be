/*
 * Compares two in-memory snapshots of a league folder and names what differs. ReadLeagueFiles
 * takes a snapshot, LeagueChanges splits the files listed in kRecordFiles into fixed-length
 * records and treats other files as a whole, and ChangeOfTeamOrLaterPlayers parses the resulting
 * names back. The "NAME n" format therefore ties the last two together.
 */
#include "support/files/league_changes.h"

#include <algorithm>

#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/records/teams/team_sounds_record.h"
#include "support/files/raw_file.h"

namespace zephra::test {

namespace {

namespace fs = std::filesystem;

struct RecordFileKind {
  const char* Name;
  std::size_t Length;
  bool ByPlayer;  // else by team
};

constexpr RecordFileKind kRecordFiles[] = {
    {store::kPlayerFile, store::kPlayerRecordLength, true},
    {store::kPlayerFile2, store::kPlayerRecord2Length, true},
    {store::kPlayerFile3, store::kPlayerRecord3Length, true},
    {store::kPitchCountFile, store::kPitchCountRecordLength, true},
    {store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength, true},
    {store::kTeamFile, store::kTeamRecordLength, false},
    {store::kManagerFile, store::kManagerRecordLength, false},
    {store::kTeamSoundsFile, store::kTeamSoundsRecordLength, false},
};

// Matches the exact name, case included; null means the file is compared whole.
const RecordFileKind* KindOf(const std::string& name) {
  for (const RecordFileKind& kind : kRecordFiles) {
    if (name == kind.Name) return &kind;
  }
  return nullptr;
}

}  // namespace

// Subfolders are skipped, and a missing folder throws.
LeagueFiles ReadLeagueFiles(const fs::path& folder) {
  LeagueFiles files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadRaw(entry.path());
  }
  return files;
}

// n must be at least 1: with length 100, record 3 starts at byte 200. A record cut short by the
// end of the file is filled up with zeros.
std::string RecordOf(const std::string& bytes, std::size_t length, std::size_t n) {
  const std::size_t at = (n - 1) * length;
  std::string record = at < bytes.size() ? bytes.substr(at, length) : std::string();
  record.resize(length, '\0');
  return record;
}

std::set<std::string> LeagueChanges(const LeagueFiles& before, const LeagueFiles& after) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : before) names.insert(name);
  for (const auto& [name, bytes] : after) names.insert(name);
  std::set<std::string> changes;
  for (const std::string& name : names) {
    const bool was = before.contains(name);
    const bool is = after.contains(name);
    const std::string empty;
    const std::string& old = was ? before.at(name) : empty;
    const std::string& now = is ? after.at(name) : empty;
    // Presence counts as well as bytes, so an empty file outside the table that appears is still
    // reported.
    if (was == is && old == now) continue;
    const RecordFileKind* kind = KindOf(name);
    if (kind == nullptr) {
      changes.insert(name);
      continue;
    }
    // A record file that appears reads as empty records before.
    const std::size_t records = (std::max(old.size(), now.size()) + kind->Length - 1) / kind->Length;
    // The count is rounded up from the longer version: 250 bytes at length 100 give 3 records, so
    // a partial last one is compared too. Growth by zero bytes alone reports nothing.
    for (std::size_t n = 1; n <= records; ++n) {
      if (RecordOf(old, kind->Length, n) != RecordOf(now, kind->Length, n)) {
        changes.insert(name + " " + std::to_string(n));
      }
    }
  }
  return changes;
}

bool ChangeOfTeamOrLaterPlayers(const std::string& change, int team, int players) {
  // The number follows the last blank; a change without one is a whole file and doesn't qualify.
  const std::size_t blank = change.rfind(' ');
  if (blank == std::string::npos) return false;
  const RecordFileKind* kind = KindOf(change.substr(0, blank));
  // Returning here keeps stoi away from other file names that hold a blank, whose tail need not be
  // a number.
  if (kind == nullptr) return false;
  const int n = std::stoi(change.substr(blank + 1));
  if (kind->ByPlayer) return n > players;
  // A team owns two records, the second kLineupRecordOffset after the first.
  return n == team || n == team + store::kLineupRecordOffset;
}

}  // namespace zephra::test
