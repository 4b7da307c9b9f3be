#pragma once

#include <string>
#include <string_view>

#include "store/records/players/player_record.h"

// What both statistics feeds do to the players they make.
namespace zephra::tools::data {

// The photo file name of two name parts joined by "_": one plain file name
// with ".jpg", the stem cut to `longest` characters.
std::string PhotoFileName(std::string_view first, std::string_view second, std::size_t longest);

// Puts player number into the lowest empty slot of the club's roster in the
// team table; false, with the roster unchanged, when all 100 are taken.
bool PlaceOnRoster(int team, int number);

// The range ratings from chances per inning: the league's putouts plus
// assists over its innings at each position (a position without innings
// keeps its factor), then the fielding-range step over LeaguePlayers.
void RateRangePerInning();

}  // namespace zephra::tools::data
