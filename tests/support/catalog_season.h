#pragma once

#include <cstdint>
#include <string_view>

#include "store/records/players/player_record.h"

// A season of an invented person as a catalog or slice set holds it: his
// names, hands and season, the rest empty for the test to fill.
namespace zephra::test {

inline store::PlayerRecord CatalogSeason(std::string_view first, std::string_view last, int season,
                                         std::string_view bats = "R", std::string_view throws = "R") {
  store::PlayerRecord r;
  r.FirstName.Set(first);
  r.LastName.Set(last);
  r.Bats.Set(bats);
  r.Throws.Set(throws);
  r.Season = static_cast<std::int16_t>(season);
  return r;
}

}  // namespace zephra::test
