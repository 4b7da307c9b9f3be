#pragma once

#include <cstdint>

#include "gamescreen/reports/leaders_report.h"

// The leader lists' orders, read from the opening screen's player tables as
// they stand. The tables belong to the main window's area, which fills this
// table at start-up (shell::InstallServices); until then the lists are empty.
namespace zephra::gamescreen {

struct LeaderServices {
  // entries: 5
  BattingLeaderOrders (*BattingOrders)() = [] { return BattingLeaderOrders{}; };
  PitchingLeaderOrders (*PitchingOrders)() = [] { return PitchingLeaderOrders{}; };
  // The stat set the opening screen shows: 1 real season, 2 replay.
  int (*DisplayStatSet)() = [] { return 1; };
  // A digest of the batting or pitching table's cells: it changes when they
  // do, so lists ranked from them are ranked again only then.
  std::uint64_t (*BattingTableDigest)() = [] { return std::uint64_t{0}; };
  std::uint64_t (*PitchingTableDigest)() = [] { return std::uint64_t{0}; };
};

LeaderServices& LeaderServiceTable();

BattingLeaderOrders NewsBattingOrders();
PitchingLeaderOrders NewsPitchingOrders();

}  // namespace zephra::gamescreen
