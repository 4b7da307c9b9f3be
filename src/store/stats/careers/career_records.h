#pragma once

#include <vector>

#include "store/records/players/career_record.h"

namespace zephra::store {

// The career records of the career encyclopedia by league player number;
// empty until the encyclopedia is read. Entry 0 is never a player.
std::vector<CareerRecord>& CareerTotals();

// Set once the career totals were read for the open league; a league switch clears it.
bool& CareerTotalsLoaded();

// The career record of a player number; an empty record (no season held)
// for a number the career table lacks.
const CareerRecord& CareerOf(int playerNumber);

// The career record lacks the season.
inline bool CareerSeasonMissing(const CareerRecord& career, int season) {
  return season < kFirstCareerSeason || season > kLastCareerSeason || career.Seasons[season] < 1;
}

}  // namespace zephra::store
