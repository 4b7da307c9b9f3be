#pragma once

#include "game/parts/lines/play_cues.h"

namespace zephra::game {

// What the resolvers and phrase builders leave for the animation of the
// play and nothing else reads. Started anew at each plate appearance.
struct AnimationMarks {
  // The odd play's first fielder and spot, kept before the chase after the
  // ball moves the play's own.
  int WackyFielderPosition = 0;
  int WackyHitLocation = 0;
  // The extra-base hit was called fair just inside the line or in the gap:
  // the ball runs on to the fence.
  bool BallDownTheLine = false;
  // The line drive out was told with the plain "lined".
  bool LineOutVariantFlag = false;
  // A hard grounder taken by the third baseman at his bag with runners on
  // first and second.
  bool GrounderAtThirdBag = false;
  // The bang-bang play at first went by a throw.
  bool BangThrowToFirst = false;
  // The line drive caught a runner off his base.
  bool RunnerCaughtOffBase = false;
  // By play line: 2, 3 or 4, the base past which a throw got away.
  PerPlayLine<int> PlayLooseBallBase{};
  // The base the runner played on at a base began on; 0 none.
  int PlayAtBaseRunner = 0;
};

AnimationMarks& PlayAnimationMarks();
void ResetAnimationMarks();

}  // namespace zephra::game
