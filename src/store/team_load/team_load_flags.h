#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zephra::store {

// What the played games and playoff files were when the team loader last
// read them: the league folder, each file's size and modification time, and
// the number of played games read.
struct PlayedGamesStamp {
  std::filesystem::path Folder;
  std::uintmax_t ScoresSize = 0;
  std::filesystem::file_time_type ScoresTime;
  std::uintmax_t PlayoffsSize = 0;
  std::filesystem::file_time_type PlayoffsTime;
  int GameScoreCount = 0;
  bool operator==(const PlayedGamesStamp&) const = default;
};

// Program-wide flags the team loader reads and writes besides the side tables.
struct TeamLoadFlags {
  // The player usage preference of the team loaded last; the manager window
  // compares a new choice with it.
  std::uint8_t LoadedUsagePreference = 0;
  // Set around the played-games import and the data tools' rebuilds.
  bool ImportingGames = false;
  bool TransactionStatsRun = false;
  bool TransactionImportRun = false;
  // Set after the loader read the played games; unset until then.
  std::optional<PlayedGamesStamp> PlayedGames;
};

TeamLoadFlags& LoadFlags();

}  // namespace zephra::store
