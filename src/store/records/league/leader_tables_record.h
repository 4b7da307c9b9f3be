#pragma once

// The league's leader boards kept for the opening screen and the reports:
// "BbLeaders" (the season's top ten in each category) and "BbTop" (the top
// thirty single games in each category), one record each. Both are grids of
// ranks by 31 categories: entry = rank x 31 + category.

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kLeadersFile[] = "BbLeaders";
inline constexpr char kTopPerformancesFile[] = "BbTop";
inline constexpr int kLeaderTableRecordLength = 30000;
inline constexpr int kLeaderCategories = 31;
inline constexpr std::uint8_t kLeadersMarker = 22;
inline constexpr std::uint8_t kTopPerformancesMarker = 33;

constexpr int LeaderTableEntry(int rank, int category) { return rank * kLeaderCategories + category; }

// Ranks 0..10; 1..10 hold a category's leaders, best first (10231 bytes).
inline constexpr int kLeaderRanks = 10;
struct LeadersRecord {
  template <class T>
  using Grid = Array1<T, 0, (kLeaderRanks + 1) * kLeaderCategories - 1>;
  std::uint8_t Marker = 0;
  Grid<FixedText<25>> Names;  // first name, a blank, last name
  Grid<FixedText<3>> Teams;   // team abbreviation
  Grid<std::int16_t> Values;
};

template <class Io>
void Fields(Io& io, LeadersRecord& r) {
  io(r.Marker, r.Names, r.Teams, r.Values);
}

// Ranks 0..30; 1..30 hold a category's best games, best first, and rank 30
// takes a candidate before it is sorted in (28831 bytes).
inline constexpr int kTopPerformanceRanks = 30;
struct TopPerformancesRecord {
  template <class T>
  using Grid = Array1<T, 0, (kTopPerformanceRanks + 1) * kLeaderCategories - 1>;
  std::uint8_t Marker = 0;
  Grid<std::uint8_t> Values;
  Grid<std::uint8_t> Field962;
  Grid<std::uint8_t> TeamNumbers;
  Grid<std::uint8_t> OpponentNumbers;
  Grid<FixedText<3>> Teams;
  Grid<std::int32_t> RosterSlots;
  Grid<FixedText<15>> ShortNames;
  Grid<std::int16_t> GameNumbers;  // record of the game among the played games
  Grid<std::uint8_t> Months;
  Grid<std::uint8_t> Days;
};

template <class Io>
void Fields(Io& io, TopPerformancesRecord& r) {
  io(r.Marker, r.Values, r.Field962, r.TeamNumbers, r.OpponentNumbers, r.Teams, r.RosterSlots, r.ShortNames,
     r.GameNumbers, r.Months, r.Days);
}

}  // namespace zephra::store
