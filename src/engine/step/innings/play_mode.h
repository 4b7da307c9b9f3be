#pragma once

// Pitch-by-pitch or plate-appearance play for the coming batter, and the
// lines of the runners going on the pitch.
namespace zephra::engine {

void RefreshPlayMode();
void DescribeRunnersGoing();

}  // namespace zephra::engine
