#pragma once

#include "engine/step/result/result_adjustments.h"

namespace zephra::engine {

// Hands the result to the one resolver that applies it; `goodBunt` is the
// kind of a good bunt. A result with no resolver leaves the game as it was;
// the code a resolver took is left in `DispatchedResult`.
void DispatchResult(BuntPlay goodBunt);

}  // namespace zephra::engine
