#pragma once

#include <cstdint>
#include <vector>

#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr int kFirstCareerSeason = 1870;
inline constexpr int kLastCareerSeason = 2100;

// A player's career in the career encyclopedia: the totals the commentary
// and the pop-up card read, and per season an entry of at least 1 when the career holds it.
struct CareerRecord {
  int Wins = 0;
  int HomeRuns = 0;
  int Hits = 0;
  int AtBats = 0;
  int RunsBattedIn = 0;
  int PitchingGames = 0;
  int Outs = 0;
  int Losses = 0;
  int Saves = 0;
  int EarnedRuns = 0;
  Array1<std::int16_t, kFirstCareerSeason, kLastCareerSeason> Seasons{};
};

// The career records of the career encyclopedia by player number; empty
// until the encyclopedia is read.
std::vector<CareerRecord>& CareerTotals();

// The career record of a player number; an empty record (no season held)
// for a number the career table lacks.
const CareerRecord& CareerOf(int playerNumber);

// The career record lacks the season.
inline bool CareerSeasonMissing(const CareerRecord& career, int season) {
  return season < kFirstCareerSeason || season > kLastCareerSeason || career.Seasons[season] < 1;
}

}  // namespace zephra::store
