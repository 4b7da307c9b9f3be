#pragma once

#include <cstdint>

#include "store/records/teams/team_record.h"

namespace zephra::store {

// The colour pair a club wears on a side of a game: the visitors (side 1)
// their road colours, the home side its home colours.
struct WornColors {
  std::int32_t Fore = 0;
  std::int32_t Back = 0;
};

inline WornColors ColorsWornOn(const TeamRecord& club, int side) {
  return side == 1 ? WornColors{club.RoadForeColor, club.RoadBackColor}
                   : WornColors{club.HomeForeColor, club.HomeBackColor};
}

}  // namespace zephra::store
