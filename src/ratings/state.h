#pragma once

#include "ratings/defaults/default_rating_tables.h"

// The ratings area's program-wide state, one instance of each struct.
namespace zephra::ratings {

// Puts every table of the ratings area back to its state at start-up.
void ResetRatingsState();

}  // namespace zephra::ratings
