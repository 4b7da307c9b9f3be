#pragma once

#include "game/parts/fixed_line.h"

// The marks the phrase builders leave for the rest of the play being told.
// They start anew with the play's other values at the per-play reset.
namespace zephra::narration {

struct BallPlayMarks {
  bool LeapDescribed = false;     // the leap was told: once a play
  bool LateJumpChecked = false;   // the coming-in line judged the fielder's jump
  int FielderRangeValue = 0;      // his fielding value, looked up for that judgement
  int FielderChargesFlag = 0;     // the fielder charged the ball: no dive is told
  // What the grounder's and the bunt's openings told: a chopper, a high-hop
  // infield single, a bunt to the left side, the hops (1 or 2) and the bunt's
  // position word ("the pitcher", "first" ... "short").
  int HighChopperFlag = 0;
  int HighHopSingleFlag = 0;
  int BuntToLeftSide = 0;
  int GrounderHopCount = 0;
  game::FixedLine<12> PositionWordText;
  bool GrounderBobbleFlag = false;  // the grounder was misplayed
  int LookedAtSecondFlag = 0;     // the batter took a look at second
  bool BaseHitLineFlag = false;   // the base-hit line names the batter
  // The fly ball's opening: a drift line or a chase line is due, and the
  // wind was told holding the ball up.
  int DriftDue = 0;
  int ChaseDue = 0;
  int WindHoldsBallFlag = 0;
};

BallPlayMarks& PlayMarks();
void ResetPlayMarks();

}  // namespace zephra::narration
