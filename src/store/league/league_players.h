#pragma once

// The whole player files in memory: "BBPLAYER" in LeaguePlayers and
// "BBPLAYER2" in LeaguePlayers2, both by player number from 1, for reports
// and bulk tools.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::store {

// The bulk read stops here, so a damaged or foreign file of absurd length
// cannot exhaust memory.
inline constexpr int kMaxLeaguePlayers = 50000;

struct LeaguePlayerTables {
  // Element 0 is player 1. Every per-player table holds a row for each
  // player up to the count; AppendPlayer (or AppendPlayers) is the one way
  // to add players and ReplacePlayers the one way to put others in place
  // of them, so the two tables never hold rows of different players.
  std::vector<PlayerRecord> Players;
  std::vector<PlayerRecord2> Players2;
  int LeaguePlayerCount = 0;

  // Player n (1-based). A number up to the count that a table does not
  // reach yet reads as the empty row, as a record past the end of its file
  // does; a number past both the table and the count throws
  // std::out_of_range.
  PlayerRecord& LeaguePlayers(int n) { return Row(Players, n); }
  PlayerRecord2& LeaguePlayers2(int n) { return Row(Players2, n); }

  // Raises the count by one and gives the new player an empty row in every
  // table (such as a traded player's combined line); returns his number.
  int AppendPlayer();
  // Appends each of `players` with the extended record of the same place in
  // `extended` (an empty one past its end); returns the first one's number.
  int AppendPlayers(std::span<const PlayerRecord> players, std::span<const PlayerRecord2> extended);

  // Players 1..players.size() become `players`, with the extended records
  // of `extended` (empty ones past its end); the count follows.
  void ReplacePlayers(std::vector<PlayerRecord> players, std::vector<PlayerRecord2> extended = {});
  void Clear() { ReplacePlayers({}); }

 private:
  template <class Record>
  Record& Row(std::vector<Record>& rows, int n) {
    if (n >= 1 && static_cast<std::size_t>(n) > rows.size() && n <= std::min(LeaguePlayerCount, kMaxLeaguePlayers)) {
      rows.resize(static_cast<std::size_t>(std::min(LeaguePlayerCount, kMaxLeaguePlayers)));
    }
    return rows.at(Index(n));
  }
  // Numbers below 1 wrap to huge indexes, which at() refuses.
  static std::size_t Index(int n) { return static_cast<std::size_t>(n) - 1u; }
};

LeaguePlayerTables& PlayerTables();

// Each call works on the player files of the league folder `folder`; the
// forms without a folder work on the open league's.

// Players in the league's "BBPLAYER": its length over the record length,
// rounded to the nearest whole number, a half to even (1799 bytes give 1,
// 1800 give 2).
int CountLeaguePlayers(const std::filesystem::path& folder);
int CountLeaguePlayers();

// Empties LeaguePlayers, sets LeaguePlayerCount from the file (at most
// kMaxLeaguePlayers) and reads players 1..count in one sequential read.
// A short last record reads as zeros past the end of the file.
void ReadLeaguePlayers(const std::filesystem::path& folder);
void ReadLeaguePlayers();

// Reads "BBPLAYER2" records 1..LeaguePlayerCount into LeaguePlayers2, in
// one sequential read; records past the end of the file read as zeros.
void ReadLeaguePlayers2(const std::filesystem::path& folder);
void ReadLeaguePlayers2();

// Writes players 1..LeaguePlayerCount back to "BBPLAYER" whole, through a
// temporary file; nothing when there are none. Throws FileError on failure.
void WriteLeaguePlayers(const std::filesystem::path& folder);
void WriteLeaguePlayers();

// One player of "BBPLAYER" by number; a number past the end reads as zeros.
PlayerRecord ReadPlayer(const std::filesystem::path& folder, int number);
PlayerRecord ReadPlayer(int number);
// Writes one player back at his number; throws FileError on failure.
void WritePlayer(const std::filesystem::path& folder, int number, const PlayerRecord& record);
void WritePlayer(int number, const PlayerRecord& record);

}  // namespace zephra::store
