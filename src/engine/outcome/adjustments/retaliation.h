#pragma once

namespace zephra::engine {

// After a home run or a hit batter, a pitcher may throw at one of the
// middle of the order: marks a retaliation pitch and raises the
// hit-by-pitch chance. Never in a playoff game or a chance analysis.
void ApplyRetaliationChance();

}  // namespace zephra::engine
