#pragma once

#include <cstdint>
#include <string_view>

#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

// Counters narrowed to byte and 16-bit fields stop at the field's bounds.
inline std::uint8_t Byte(long long value) { return store::ClampToByte(value); }
inline std::int16_t Int16(long long value) { return store::ClampToInt16(value); }

// A game value the file keeps within bounds is first set within them in
// the game itself.
inline int SetNotNegative(int& value) {
  if (value < 0) value = 0;
  return value;
}
inline int SetAtMost(int& value, int cap) {
  if (value > cap) value = cap;
  return value;
}

constexpr std::string_view YesNo(bool yes) { return yes ? "Y" : "N"; }

// The round of a playoff series: series 1..8 are round 1, 9..12 round 2,
// 13..14 round 3 and 15 the final; 0 for no series.
constexpr int PlayoffRoundOfSeries(int series) {
  if (series < 1 || series > 15) return 0;
  return series <= 8 ? 1 : series <= 12 ? 2 : series <= 14 ? 3 : 4;
}

// A roster slot of one of the two sides of the game.
constexpr bool IsGameSlot(int side, int slot) {
  return side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots;
}

// The player number (his record in the player file) of a roster slot of a
// game side; 0 for a slot or team outside the tables.
inline int PlayerNumberAt(int side, int slot) {
  if (!IsGameSlot(side, slot)) return 0;
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return 0;
  return store::Teams(team).Roster[slot];
}

}  // namespace zephra::postgame
