#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"

namespace zephra::store {

// The day-game list "BB-Schedule-Convert" in the program folder: one record
// per historical day game, across all seasons in the order written. The
// data tools write it; the schedule loader reads it to tell day from night.
inline constexpr char kScheduleConvertFile[] = "BB-Schedule-Convert";
inline constexpr int kDayGameEntryLength = 20;

struct DayGameEntry {
  std::int16_t Year = 0;
  std::uint8_t Month = 0;
  std::uint8_t Day = 0;
  std::uint8_t GameOfDay = 0;  // 1 or 2
  FixedText<3> VisitorCode;    // the game-log archive's codes
  std::uint8_t VisitorLeague = 0;  // 2 for the American League, else 1
  FixedText<3> HomeCode;
  std::uint8_t HomeLeague = 0;
  SpareBytes<7> Padding;
};

template <class Io>
void Fields(Io& io, DayGameEntry& r) {
  io(r.Year, r.Month, r.Day, r.GameOfDay, r.VisitorCode, r.VisitorLeague, r.HomeCode, r.HomeLeague, r.Padding);
}

}  // namespace zephra::store
