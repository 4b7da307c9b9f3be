#pragma once

// A player's playoff statistics of the current season: the record of
// "BBPLAYER-Playoff", parallel to "BBPLAYER". Playoff games add to these
// lines instead of the stat sets. The packed record (448 bytes) is shorter
// than its 500-byte slot.

#include <array>
#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"

namespace zephra::store {

inline constexpr char kPlayoffStatsFile[] = "BBPLAYER-Playoff";
inline constexpr std::size_t kPlayoffStatsRecordLength = 500;

struct PlayoffStatsRecord {
  Array1<BattingStatLine, 1, 2> PlayoffBatting;  // by pitcher's hand
  Array1<BattingStatLine, 1, 5> PlayoffBattingSpare;
  SpareBytes<9> Field119;
  BattingExtraLine PlayoffBattingExtra;
  std::array<Array1<std::uint8_t, 1, 10>, 3> Field140;
  Array1<BattingStatLine, 1, 2> PlayoffAgainst;  // by batter's hand
  Array1<BattingStatLine, 1, 4> PlayoffAgainstSpare;
  PitchingStatLine PlayoffPitching;
  Array1<FieldingStatLine, 1, 9> PlayoffFielding;  // by position
  std::uint8_t PlayoffLeftOnBase = 0;  // runners left on base
  std::int16_t PlayoffCaughtStealingVsCatcher = 0;
  std::uint8_t PlayoffStolenVsCatcher = 0;
  std::int16_t PlayoffCaughtStealingVsPitcher = 0;
  std::uint8_t PlayoffStolenVsPitcher = 0;
  std::uint8_t PlayoffPassedBalls = 0;
  std::uint8_t PlayoffStealsOf2nd = 0;
  std::uint8_t PlayoffStealsOf3rd = 0;
  std::uint8_t PlayoffStealsOfHome = 0;
  std::uint8_t PlayoffCaughtStealing2nd = 0;
  std::uint8_t PlayoffCaughtStealing3rd = 0;
  std::uint8_t PlayoffCaughtStealingHome = 0;
  SpareBytes<2> Field402;
  std::uint8_t Field404 = 0;
  Array1<std::uint8_t, 1, 10> Field405;
  Array1<std::uint8_t, 1, 9> PlayoffPoorPlays;
  std::uint8_t Field424 = 0;
  Array1<std::int16_t, 1, 9> PlayoffOutsAtPosition;
  std::uint8_t Field443 = 0;
  Array1<std::uint8_t, 2, 3> Field444;
  Array1<std::uint8_t, 2, 3> Field446;
};

template <class Io>
void Fields(Io& io, PlayoffStatsRecord& r) {
  io(r.PlayoffBatting, r.PlayoffBattingSpare, r.Field119, r.PlayoffBattingExtra, r.Field140, r.PlayoffAgainst,
     r.PlayoffAgainstSpare, r.PlayoffPitching, r.PlayoffFielding, r.PlayoffLeftOnBase,
     r.PlayoffCaughtStealingVsCatcher, r.PlayoffStolenVsCatcher, r.PlayoffCaughtStealingVsPitcher, r.PlayoffStolenVsPitcher,
     r.PlayoffPassedBalls, r.PlayoffStealsOf2nd, r.PlayoffStealsOf3rd, r.PlayoffStealsOfHome,
     r.PlayoffCaughtStealing2nd, r.PlayoffCaughtStealing3rd, r.PlayoffCaughtStealingHome, r.Field402,
     r.Field404, r.Field405, r.PlayoffPoorPlays, r.Field424, r.PlayoffOutsAtPosition, r.Field443, r.Field444,
     r.Field446);
}

}  // namespace zephra::store
