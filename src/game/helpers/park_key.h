#pragma once

#include <string_view>

#include "game/parts/fixed_line.h"

// The key by which a few lines are told only in their own ballpark: the
// first five characters of the park's name field followed by the first
// five of its city field, padded.
namespace zephra::game {

FixedLine<10> CurrentParkKey();

}  // namespace zephra::game
