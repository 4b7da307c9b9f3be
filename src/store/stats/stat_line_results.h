#pragma once

#include <cstdint>
#include <string>

#include "store/records/indexed_array.h"

namespace zephra::store {

// What the statistics-line routines and the award score leave for their
// caller, read right after the call: the shared totals and the formatted
// texts. Rate tables are indexed 1 against left-handers, 2 against
// right-handers, 3 overall.
struct StatLineResults {
  std::int32_t SumAtBats = 0;
  std::int32_t SumHits = 0;
  std::int32_t SumDoubles = 0;
  std::int32_t SumTriples = 0;
  std::int32_t SumHomeRuns = 0;
  std::int32_t SumWalks = 0;
  std::int32_t SumStrikeouts = 0;
  std::int32_t SumRunsBattedIn = 0;
  std::int32_t SumSacrificeHits = 0;
  std::int32_t SumSacrificeFlies = 0;
  std::int32_t SumHitByPitch = 0;
  std::int32_t SumPlateAppearances = 0;
  std::int32_t SumTotalBases = 0;
  double LeftAtBatShare = 0;  // at-bats against left-handers over all at-bats

  Array1<std::string, 1, 3> AverageTexts;
  Array1<std::string, 1, 3> OnBaseTexts;
  Array1<std::string, 1, 3> SluggingTexts;
  Array1<std::string, 1, 3> RunRateTexts;
  Array1<std::string, 1, 3> OpponentAverageTexts;
  Array1<std::string, 1, 3> OpponentOnBaseTexts;
  Array1<std::string, 1, 3> OpponentSluggingTexts;

  std::string PinchAverageText, PinchOnBaseText, PinchSluggingText;
  std::string ClutchAverageText, ClutchOnBaseText, ClutchSluggingText;
  std::string HomeAverageText, HomeOnBaseText, HomeSluggingText;
  std::string AwayAverageText, AwayOnBaseText, AwaySluggingText;
  std::string DayAverageText, DayOnBaseText, DaySluggingText;
  std::string NightAverageText, NightOnBaseText, NightSluggingText;

  std::string ScratchNumberText;   // earned run average
  std::string ScratchNumberText2;  // innings pitched

  double AwardScore = 0;
};

StatLineResults& StatLines();

}  // namespace zephra::store
