/*
 * Builds a key of two five-character halves from the current park's record, or an empty key when
 * no valid park is set.
 */
#include "game/helpers/park_key.h"

#include "store/eras_parks/park_tables.h"

namespace zephra::game {

namespace {

void AppendFive(FixedLine<10>& key, std::string_view field) {
  for (std::size_t i = 0; i < 5; ++i) {
    // Short fields and NUL bytes both turn into spaces, so each half is five characters long.
    const char c = i < field.size() && field[i] != '\0' ? field[i] : ' ';
    key += std::string_view(&c, 1);
  }
}

}  // namespace

FixedLine<10> CurrentParkKey() {
  FixedLine<10> key;
  const int park = store::Ballparks().CurrentPark;
  if (!store::IsParkNumber(park)) return key;
  const store::ParkRecord& record = store::Parks(park);
  AppendFive(key, record.ParkShortName.Raw());
  AppendFive(key, record.ParkCity.Raw());
  return key;
}

}  // namespace zephra::game
