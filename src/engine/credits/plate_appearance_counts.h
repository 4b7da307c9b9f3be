#pragma once

// The statistics of a walk and of a strikeout: the batter's and the
// pitcher's lines by hand, at home, by day or night, against the opponent,
// as a pinch hitter and with two outs and a runner in scoring position; in a
// playoff game the playoff lines only.
namespace zephra::engine {

enum class WalkKind { Walk, Intentional };

void CreditWalk(WalkKind kind);
void CreditStrikeout();

}  // namespace zephra::engine
