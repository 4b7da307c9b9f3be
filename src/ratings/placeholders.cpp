#include "ratings/split_estimates.h"

namespace zephra::ratings {

// Splits a player's real season between the hands; leaves his lines as they are until built.
void EstimateBatterSplits(int) {}

}  // namespace zephra::ratings
