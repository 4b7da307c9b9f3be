/*
 * Small setters that write a day into the separate month and day bytes of a player's availability
 * and inactive periods.
 */
#pragma once

#include <cstdint>

#include "store/records/players/player_record.h"
#include "store/team_load/upkeep/availability_dates.h"

// The edits every transaction import makes to a player's season dates.
namespace zephra::tools::data {

// Serves as the end of a period whose return is not known yet; the imports that use it read an end
// in month 12 as still open.
inline constexpr store::SeasonDay kSeasonEnd{12, 31};

inline void SetFrom(store::PlayerRecord& p, store::SeasonDay d) {
  p.AvailableFromMonth = static_cast<std::uint8_t>(d.Month);
  p.AvailableFromDay = static_cast<std::uint8_t>(d.Day);
}

inline void SetTo(store::PlayerRecord& p, store::SeasonDay d) {
  p.AvailableToMonth = static_cast<std::uint8_t>(d.Month);
  p.AvailableToDay = static_cast<std::uint8_t>(d.Day);
}

inline void SetPeriodEnd(store::PlayerRecord& p, int k, store::SeasonDay end) {
  p.InactiveToMonth[k] = static_cast<std::uint8_t>(end.Month);
  p.InactiveToDay[k] = static_cast<std::uint8_t>(end.Day);
}

// The slot k is not checked here; callers keep it within 1..5.
inline void SetPeriod(store::PlayerRecord& p, int k, store::SeasonDay start, store::SeasonDay end) {
  p.InactiveFromMonth[k] = static_cast<std::uint8_t>(start.Month);
  p.InactiveFromDay[k] = static_cast<std::uint8_t>(start.Day);
  SetPeriodEnd(p, k, end);
}

}  // namespace zephra::tools::data
