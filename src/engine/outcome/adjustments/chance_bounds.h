#pragma once

namespace zephra::engine {

// Keeps the chances within what the batter did in reality: events he never
// achieved removed, each chance within a band around his real rates, and
// floors and caps for small samples and for pitchers batting.
void BoundChancesToRecord();

}  // namespace zephra::engine
