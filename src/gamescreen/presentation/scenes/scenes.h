#pragma once

// The short scenes a shown line may add to the ball's animation: a fielder
// bobbling the ball, a throw getting away, a fielder running to the ball,
// the catcher's visit to the mound and a player walking off the field.
namespace zephra::gamescreen {

// The fielder `PlayBobblePosition` of the line juggles the ball.
void AnimateBobble();
// The ball rolls on past the base `PlayLooseBallBase` of the line.
void AnimateBallGetsAway();
// The fielder `PlayChasePosition` runs to the ball; a wild pitch's or passed
// ball's line is shown again as the runners' line instead.
void AnimateFielderChase();
// Code 222: the catcher walks out to the pitcher and back.
void AnimateMoundVisit();
// The player `LeavingMarker` names (100 the batter, 101..103 a runner,
// 1..9 a fielder) blinks and walks off toward his dugout's side.
void AnimatePlayerLeavesField();

}  // namespace zephra::gamescreen
