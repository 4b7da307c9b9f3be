/*
 * Fills a park record with neutral values, either as the neutral park itself or as an empty slot.
 * Both go through one helper for weather and walls, so they share the same figures; the empty slot
 * also gets years, a roof value and factors.
 */
#include "store/eras_parks/park_defaults.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kNeutralTemperatures[] = {55, 60, 65, 75, 80, 80, 70, 60};  // March..October
constexpr std::int16_t kNeutralDistances[] = {320, 370, 410, 370, 320};
constexpr std::uint8_t kNeutralHeight = 8;

void SetWeatherAndWalls(ParkRecord& park) {
  park.Surface = 1;
  park.WindClass = 4;
  park.PrecipitationClass = 4;
  park.FoulTerritory = 3;
  // Months keep their calendar numbers, so March (3) reads element 0 and October (10) element 7,
  // the last.
  for (int month = 3; month <= 10; ++month) park.MonthTemperatures[month] = kNeutralTemperatures[month - 3];
  for (int field = 1; field <= 5; ++field) {
    park.WallDistances[field] = kNeutralDistances[field - 1];
    park.WallHeights[field] = kNeutralHeight;
  }
}

}  // namespace

void SetNeutralParkValues(ParkRecord& park) {
  park.ParkName.Set("Neutral Park");
  park.ParkCity.Set("Anycity");
  SetWeatherAndWalls(park);
}

void ResetToEmptySlot(ParkRecord& park, const ParkRecord& neutral) {
  park.ParkName.Set("No Name");
  park.ParkCity.Set("Anycity");
  park.FirstYear = 2020;
  park.LastYear = 2020;
  park.Roof = 0;
  SetWeatherAndWalls(park);
  // The factors come from the caller's record, which must already hold them, as
  // SetNeutralParkValues sets none.
  park.HitFactors = neutral.HitFactors;
  park.DoubleFactors = neutral.DoubleFactors;
  park.TripleFactors = neutral.TripleFactors;
  park.HomeRunFactors = neutral.HomeRunFactors;
  park.InfieldErrorFactors = neutral.InfieldErrorFactors;
}

}  // namespace zephra::store
