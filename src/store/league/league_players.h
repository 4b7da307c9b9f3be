#pragma once

// The whole player files in memory: "BBPLAYER" in LeaguePlayers and
// "BBPLAYER2" in LeaguePlayers2, both by player number from 1, for reports
// and bulk tools.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::store {

// The bulk read stops here, so a damaged or foreign file of absurd length
// cannot exhaust memory.
inline constexpr int kMaxLeaguePlayers = 50000;

struct LeaguePlayerTables {
  // Element 0 is player 1. Tools that append records (such as combined
  // lines of traded players) grow the vectors and raise the count.
  std::vector<PlayerRecord> Players;
  std::vector<PlayerRecord2> Players2;
  int LeaguePlayerCount = 0;

  // Player n (1-based); throws std::out_of_range past the table.
  PlayerRecord& LeaguePlayers(int n) { return Players.at(Index(n)); }
  PlayerRecord2& LeaguePlayers2(int n) { return Players2.at(Index(n)); }

 private:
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
