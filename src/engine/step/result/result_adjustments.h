#pragma once

#include <cstdint>

namespace zephra::engine {

// How a bunt put in play is played: fielded, a bunt single, a fielder's
// error, or the runner from third hung up on a missed squeeze.
enum class BuntPlay : std::uint8_t { GroundBall, Single, BuntError, Steal };

// The result adjusted for the situation before it is dispatched: a bunt
// into a pitchout, a dropped third strike that cannot be run on, the kind
// of a good bunt (returned), a bunt that missed.
BuntPlay AdjustResult();

// Whether the fielder of a bunt at `FielderPosition` boots it: twice his
// real errors per thousand assists, plus one, at most 50 in 1000.
bool DrawBuntError();

}  // namespace zephra::engine
