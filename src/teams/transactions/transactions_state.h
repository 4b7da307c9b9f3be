#pragma once

#include <filesystem>

#include "store/records/indexed_array.h"

namespace zephra::teams {

// What the transactions list, the trade, the import and the multi-player
// windows hand each other.
struct TransactionsState {
  // The trading team's roster slots to trade (1 marked) and their number.
  store::Array1<int, 1, 100> TradeSelection;
  int TradeCount = 0;
  // The team the opener shows again when a window it opened closes.
  int SavedTeam = 0;
  // The import's receiving team (99 free agents), its free places and the
  // open league's folder while the import browses others.
  int ImportTargetTeam = 0;
  int ImportRoomCount = 0;
  std::filesystem::path SourceLeagueFolder;
};

// What the dashboard learnt of a team by loading it: its next game's date
// and its roster and active counts. Kept until something may change them.
struct DashboardLoad {
  bool Known = false;
  int Month = 0;
  int Day = 0;
  int Players = 0;
  int Active = 0;
};

using DashboardLoads = store::Array1<DashboardLoad, 1, 240>;

TransactionsState& Transactions();
DashboardLoads& DashboardTeamLoads();

}  // namespace zephra::teams
