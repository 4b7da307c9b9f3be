#pragma once

#include <string_view>

#include "game/parts/current_play.h"

// The out call merged into the line that told the out ("... for the out",
// "... to retire the side").
namespace zephra::engine {

// Whether each optional wording draws before its condition is looked at
// (the catch of a fly) or only once the condition holds (the throw to
// first).
enum class OutCallDraws { Always, WhenItApplies };

// `text` is the line trimmed and `outNumber` the number of the out made.
game::PlayLine MergedOutCall(std::string_view text, int outNumber, OutCallDraws draws);

}  // namespace zephra::engine
