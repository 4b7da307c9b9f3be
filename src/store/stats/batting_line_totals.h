#pragma once

#include <cstdint>
#include <string>

#include "store/records/indexed_array.h"

namespace zephra::store {

// The totals and texts the statistics-line routines leave for their caller
// to read right after the call.
struct BattingLineTotals {
  std::int32_t SumAtBats = 0;
  std::int32_t SumHits = 0;
  std::int32_t SumDoubles = 0;
  std::int32_t SumTriples = 0;
  std::int32_t SumHomeRuns = 0;
  std::int32_t SumWalks = 0;  // unintentional
  std::int32_t SumStrikeouts = 0;
  std::int32_t SumRunsBattedIn = 0;
  std::int32_t SumSacrificeHits = 0;
  std::int32_t SumSacrificeFlies = 0;
  std::int32_t SumHitByPitch = 0;
  // Runs created per 27 outs: 1 against left-handers, 2 against
  // right-handers, 3 overall.
  Array1<std::string, 1, 3> RunRateTexts;
};

BattingLineTotals& BattingTotals();

}  // namespace zephra::store
