#pragma once

#include <cstdint>

#include "store/records/league/league_rules_record.h"

// The two park repairs keep their marks in bytes that other rules fields
// name; the other repairs' marks are fields of their own in the records.
namespace zephra::shell {

// Byte 8 after the minimum of batters faced.
inline std::uint8_t& ParkNumbers2019Mark(store::LeagueRulesRecord& r) { return r.OpeningScreenMarker1077; }
// Byte 14 of the travel and playoff option bytes.
inline std::uint8_t& FreeAgentParksMark(store::LeagueRulesRecord& r) { return r.ModellingToolMarker; }

}  // namespace zephra::shell
