#pragma once

#include <cstdint>

#include "store/records/league/league_rules_record.h"

// The rules byte that says a league was rolled to its next season: 123 once
// rolled, 0 in a new league. It is the rules record's byte 3919, which the
// store keeps as a spare byte.
namespace zephra::teams {

inline constexpr std::uint8_t kLegacyRolled = 123;

inline std::uint8_t& LegacyRolledMark(store::LeagueRulesRecord& rules) {
  return reinterpret_cast<std::uint8_t&>(rules.Reserved3919.bytes[0]);
}

}  // namespace zephra::teams
