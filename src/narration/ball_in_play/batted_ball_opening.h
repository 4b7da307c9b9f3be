#pragma once

// The first line of a batted ball's description.
namespace zephra::narration {

// Adds the line the opening of a batted ball is written on. When a draw of
// 10 is at most `upTo`, the opening goes back onto the line before (as a
// rule the batter's swing line) and the batter is named again there.
// Returns whether it went back. With no line before the new one, or no room
// for it, the opening stays where it is, so no line is lost.
bool OpenBattedBallLine(int upTo);

}  // namespace zephra::narration
