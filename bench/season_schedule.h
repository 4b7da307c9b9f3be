#pragma once

#include <cstdint>

#include "store/records/league/schedule_record.h"

namespace zephra::bench {

// Game `game` (1-based) of a season of 15 pairings a day among `teams` clubs,
// April on, in the 2004 box layout, with small made-up scores.
inline store::ScheduleRecord SeasonGame(int game, int teams) {
  const int day = (game - 1) / 15;
  const int pair = (game - 1) % 15;
  store::ScheduleRecord g;
  g.VisitorTeam = static_cast<std::uint8_t>(1 + (2 * pair + day) % teams);
  g.HomeTeam = static_cast<std::uint8_t>(1 + (2 * pair + 1 + day) % teams);
  g.Month = static_cast<std::uint8_t>(4 + day / 30);
  g.Day = static_cast<std::uint8_t>(1 + day % 30);
  g.Year = 2019;
  g.ResultFormatYear = 2004;
  g.Runs[1] = static_cast<std::uint8_t>(game % 7);
  g.Runs[2] = static_cast<std::uint8_t>(game % 5);
  return g;
}

}  // namespace zephra::bench
