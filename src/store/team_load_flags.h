#pragma once

#include <cstdint>

namespace zephra::store {

// Program-wide flags the team loader reads and writes besides the side tables.
struct TeamLoadFlags {
  bool RefreshBlocked = false;
  // The player usage preference of the team loaded last; the manager window
  // compares a new choice with it.
  std::uint8_t LoadedUsagePreference = 0;
  // Set around the played-games import and the data tools' rebuilds.
  bool ImportingGames = false;
  bool TransactionStatsRun = false;
  bool TransactionImportRun = false;
};

TeamLoadFlags& LoadFlags();

}  // namespace zephra::store
