/*
 * Answers who an opposing team plans to start, from copies of its roster and lineup records read
 * from the league files. OpponentStarterText reads a team on first request and keeps it in a map.
 * RefreshOpponents compares the files' stamps with those kept and empties the map on a difference,
 * so it has to run before a series of lookups. NoteTeamFilesWritten handles the program's own
 * writes, which would otherwise look like such a difference.
 */
#include "teams/daily/opponent_cache.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "store/files/file_layer.h"
#include "store/league/teams/team_numbers.h"
#include "store/league/league_players.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/records/teams/team_record.h"
#include "store/state/state.h"
#include "teams/daily/daily_store.h"

namespace zephra::teams {

namespace {

struct FileStamp {
  std::uint64_t Size = 0;
  std::filesystem::file_time_type Time{};
  bool operator==(const FileStamp&) const = default;
};

// The folder is part of the stamp, so switching to another league counts as a change even if sizes
// and times agree.
struct FilesStamp {
  std::filesystem::path Folder;
  FileStamp Teams;
  FileStamp Players;
  FileStamp Managers;
  bool operator==(const FilesStamp&) const = default;
};

struct OpponentPlayer {
  int Team = 0;
  std::string Throws;
  std::string Name;
};

struct Opponent {
  // Indexed by roster slot 1..100; index 0 is unused, and an empty slot keeps Team 0.
  std::array<OpponentPlayer, 101> Players{};
  store::ManagerRecord Manager{};
  store::TeamLineupRecord Lineups{};
};

struct Cache {
  FilesStamp Stamp;
  std::map<int, std::unique_ptr<Opponent>> Teams;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

FileStamp StampOf(const std::filesystem::path& folder, const char* name, std::size_t length) {
  // The path is taken from RecordFile, so the stamp describes the same file that ReadOpponent
  // reads.
  const std::filesystem::path path = store::RecordFile(folder / name, length).Path();
  // A size that cannot be had counts as 0, so a file that appears later with content changes the
  // stamp.
  return {store::Files().FileSize(path).value_or(0), store::Files().WriteTime(path)};
}

FilesStamp CurrentStamp() {
  FilesStamp stamp;
  stamp.Folder = store::Folders().LeagueFolder;
  stamp.Teams = StampOf(stamp.Folder, store::kTeamFile, store::kTeamRecordLength);
  stamp.Players = StampOf(stamp.Folder, store::kPlayerFile, store::kPlayerRecordLength);
  stamp.Managers = StampOf(stamp.Folder, store::kManagerFile, store::kManagerRecordLength);
  return stamp;
}

std::unique_ptr<Opponent> ReadOpponent(int team) {
  auto opponent = std::make_unique<Opponent>();
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  const store::TeamRecord record =
      store::RecordFile(folder / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(team);
  for (int slot = 1; slot <= 100; ++slot) {
    const int number = record.Roster[slot];
    if (number <= 0) continue;
    const store::PlayerRecord p = store::ReadPlayer(number);
    opponent->Players[static_cast<std::size_t>(slot)] = {p.Team, p.Throws.Str(), p.ShortName.Str()};
  }
  const store::RecordFile managers(folder / store::kManagerFile, store::kManagerRecordLength);
  managers.Read(team, opponent->Manager);
  // The lineup record lies in the manager file too, a fixed offset after the team's own record.
  managers.Read(team + store::kLineupRecordOffset, opponent->Lineups);
  return opponent;
}

Opponent& OpponentOf(int team) {
  // Indexing the map creates a null entry for a new team, which the next line fills; later calls
  // return the kept copy.
  std::unique_ptr<Opponent>& entry = TheCache().Teams[team];
  if (!entry) entry = ReadOpponent(team);
  return *entry;
}

}  // namespace

std::string OpponentStarterText(int team, int month, int day, int game) {
  if (!store::IsTeamNumber(team) || !ValidDailyDate(month, day, game)) return "";
  Opponent& opponent = OpponentOf(team);
  for (int spot = 1; spot <= 10; ++spot) {
    const int slot = store::DailyLineupSlot(opponent.Manager, opponent.Lineups, month, day, spot, game);
    const int position = store::DailyLineupMark(opponent.Manager, opponent.Lineups, month, day, spot, game);
    if (position != 1 || slot < 1 || slot > 100) continue;
    const OpponentPlayer& p = opponent.Players[static_cast<std::size_t>(slot)];
    // The slot must hold a player whose own record names this team; otherwise the search goes on
    // with the next spot.
    if (p.Team == team) return p.Throws + " " + p.Name;
  }
  return "";
}

void RefreshOpponents() {
  Cache& cache = TheCache();
  FilesStamp now = CurrentStamp();
  if (now == cache.Stamp) return;
  cache.Teams.clear();
  // The stamp was taken before any team is read again, so a file change during those reads still
  // shows at the next refresh.
  cache.Stamp = std::move(now);
}

void NoteTeamFilesWritten(int team) {
  Cache& cache = TheCache();
  cache.Teams.erase(team);
  // Taking the stamp anew keeps the next RefreshOpponents from emptying the whole map because of
  // this write.
  cache.Stamp = CurrentStamp();
}

void ForgetOpponents() { TheCache() = Cache{}; }

}  // namespace zephra::teams
