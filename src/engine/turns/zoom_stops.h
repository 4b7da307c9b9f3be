#pragma once

// Where a quick zoom ends. Codes of `ZoomTarget`: "1".."8" the end of that
// inning; "101".."109" and "201".."209" the visitors' or home batter in that
// spot coming up, and in any case the 9th inning; "301".."402" end in the
// game step. The pause options of the preferences end a zoom too.
namespace zephra::engine {

// The play box's test at entry: true when the zoom's target or one of its
// pauses is reached.
bool ZoomStopsAtEntry();

// The test before a turn: a target reached, or a pause for runners, a close
// score or a no-hitter, ends the zoom and lets the screen draw again; true
// when the pause for a runner in scoring position ends the play box's run.
bool ZoomStopsBeforeTurn();

}  // namespace zephra::engine
