#pragma once

namespace zephra::engine {

// Whether the side's defence has a gap the computer fills: an empty field
// position (1..9 when `withPitcher`, else 2..9), a batting spot without a
// player or position, a pinch hitter or runner still standing in a spot, or
// a missing designated hitter. A pinch hitter in the side's designated-hitter
// spot becomes the designated hitter at once when `keepDesignatedHitter`.
bool DefenceHasGap(int side, bool withPitcher, bool keepDesignatedHitter);

// The computer completes the defence of `side` (the cursors on it): the
// substitutes placed, the lineup built and completed, the changes noted,
// every spot's player put at his position with his game marks, the changes
// noted again when `describeAgain`, and the field repainted.
void CompleteDefence(int side, bool describeAgain);

}  // namespace zephra::engine
