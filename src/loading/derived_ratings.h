#pragma once

namespace zephra::loading {

// The bunting, steal-jump, ground/fly, pitcher-type and hit-and-run
// defaults of every player of the league player table, in that order.
void DefaultDerivedRatings();

}  // namespace zephra::loading
