#pragma once

#include <cstdint>
#include <cstring>

#include "store/records/league_rules_record.h"
#include "store/records/player_record2.h"

// Where the one-time repairs keep their marks. The two player counts and
// the park marks have fields of their own in the rules record; the others
// take bytes of the reserved run that follows the counts.
namespace zephra::shell {

inline std::int32_t& GidpEstimateCount(store::LeagueRulesRecord& r) { return r.RepairPlayerCount; }
inline std::int32_t& DuplicateCheckCount(store::LeagueRulesRecord& r) { return r.RepairPlayerCountPlusOne; }
// Byte 8 after the minimum of batters faced.
inline std::uint8_t& ParkNumbers2019Mark(store::LeagueRulesRecord& r) { return r.OpeningScreenMarker1077; }
// Byte 14 of the travel and playoff option bytes.
inline std::uint8_t& FreeAgentParksMark(store::LeagueRulesRecord& r) { return r.ModellingToolMarker; }

inline std::uint8_t& FreeAgentPoolFlag(store::LeagueRulesRecord& r) {
  return reinterpret_cast<std::uint8_t&>(r.Reserved2025.bytes[4]);
}
inline std::uint8_t& PitcherRolesFlag(store::LeagueRulesRecord& r) {
  return reinterpret_cast<std::uint8_t&>(r.Reserved2025.bytes[5]);
}
inline std::uint8_t& SeasonTotalsFlag(store::LeagueRulesRecord& r) {
  return reinterpret_cast<std::uint8_t&>(r.Reserved2025.bytes[6]);
}
inline std::uint8_t& Salary2022Flag(store::LeagueRulesRecord& r) {
  return reinterpret_cast<std::uint8_t&>(r.Reserved2025.bytes[7]);
}
inline std::uint8_t& RookiePotentialFlag(store::LeagueRulesRecord& r) {
  return reinterpret_cast<std::uint8_t&>(r.Reserved2025.bytes[8]);
}

// The free-agent fielding count: four little-endian bytes at the start of
// the reserved run.
inline std::int32_t FreeAgentFieldingCount(const store::LeagueRulesRecord& r) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(r.Reserved2025.bytes[i]);
  return static_cast<std::int32_t>(value);
}
inline void SetFreeAgentFieldingCount(store::LeagueRulesRecord& r, std::int32_t count) {
  auto value = static_cast<std::uint32_t>(count);
  for (int i = 0; i < 4; ++i, value >>= 8) r.Reserved2025.bytes[i] = static_cast<char>(value & 0xFF);
}

// The player's mark of the free-agent fielding rebuild (199 once done).
inline std::uint8_t& FreeAgentFieldingMark(store::PlayerRecord2& r) { return r.Field3902; }

inline constexpr char kRookieFile[] = "LegacyBaseballRookies.dat";

}  // namespace zephra::shell
