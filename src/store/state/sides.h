#pragma once

// The loaded teams: program-wide tables indexed by side and roster slot.
// Side 1 holds the visitors and side 2 the home team of the game being
// played, set up or shown; sides 3 and 4 hold teams shown beside a game
// without disturbing it. Slots 1..100 are the roster entries of the team
// record, slot 101 a spare record for moving or comparing players.

#include <cstdint>
#include <string>

#include "store/records/indexed_array.h"
#include "store/records/players/pitch_count_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/players/playoff_stats_record.h"

namespace zephra::store {

inline constexpr int kSideCount = 4;
inline constexpr int kRosterSlots = 100;
inline constexpr int kSpareSlot = 101;

// A table with one element per (side 1..4, slot 1..101).
template <class T>
using PerSlot = Array2<T, 1, kSideCount, 1, kSpareSlot>;

struct LoadedSides {
  // The team number loaded into each side; callers set it before loading.
  Array1<std::int32_t, 1, kSideCount> SideTeam;

  PerSlot<PlayerRecord> SidePlayers;
  PerSlot<PlayerRecord2> SidePlayers2;
  PerSlot<PlayerRecord3> SidePlayers3;
  PerSlot<PlayoffStatsRecord> SidePlayoffStats;
  PerSlot<PitchCountRecord> SidePitchCounts;
  PerSlot<std::string> PlayerNicknames;
  PerSlot<std::int32_t> UsedInGame;          // 1: may not be used in the current game
  PerSlot<std::int32_t> PlayerAvailability;  // 1: not available on the game date
  PerSlot<std::int32_t> PlayerFatigue;       // 1: a catcher past his consecutive-games limit
  PerSlot<double> BatterFormFactor;
  PerSlot<std::int32_t> VelocityFormToday;  // a pitcher's speed of the day, -2..+1 mph

  // Scratch of the team loader: (day 0..31, month 0..12) is true when the
  // loaded team played on that date.
  Array2<bool, 0, 31, 0, 12> TeamPlayedOn;
  Array1<std::int32_t, 1, kRosterSlots> NewPlayerIds;
  bool PlayerIdsChanged = false;
  // Filled batting-order places of each saved lineup, (saved lineup 1..10, side).
  Array2<std::int32_t, 1, 10, 1, kSideCount> SavedLineupFill;
};

LoadedSides& Sides();

// A slot's player belongs to the team loaded in the side when his team
// number equals the side's team number; left-over records of a previous
// team (team number 0) never do. Out-of-range sides and slots hold none.
bool IsTeamPlayer(int side, int slot);

}  // namespace zephra::store
