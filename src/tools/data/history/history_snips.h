#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "store/records/indexed_array.h"

// A player-season file of the history collection loaded into a compact
// table: one snip per record, and each season's first and last record.
namespace zephra::tools::data {

struct PlayerSnip {
  std::string LastName;
  std::string FirstName;
  std::string Bats;
  std::string Throws;
  std::uint8_t Age = 0;
  std::int16_t Season = 0;
  char OriginalTeamLetter = ' ';  // "R" marks a rookie season
  int PlateAppearances = 0;       // real-season at-bats + walks
  std::uint8_t GamesPitched = 0;
  std::uint8_t GamesStarted = 0;
  int Innings = 0;
  int MainPosition = 9;  // the most games of positions 1..9, the first on a tie
};

inline constexpr int kFirstSnipSeason = 1870;
inline constexpr int kLastSnipSeason = 2100;

struct HistorySnips {
  std::vector<PlayerSnip> Snips;  // record n at n - 1
  // Record numbers by season, 0 = none; they bound a season's records when
  // the file lies in season order.
  store::Array1<int, kFirstSnipSeason, kLastSnipSeason> FirstRecord{};
  store::Array1<int, kFirstSnipSeason, kLastSnipSeason> LastRecord{};
  int SnipRecordCount = 0;
};

// The file's records; a missing file loads nothing. Records of a season
// outside the table's years have a snip but no season bounds.
HistorySnips LoadHistorySnip(const std::filesystem::path& historyFile);

}  // namespace zephra::tools::data
