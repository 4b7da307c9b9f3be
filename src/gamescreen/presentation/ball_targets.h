#pragma once

// Where a batted ball goes on the park picture: the fence in the direction
// of the hit, and the target of a ball played by an infielder or an
// outfielder. They only compute, into the animation state.
namespace zephra::gamescreen {

// The fence foot and top toward `HitLocation`, lowered by half the unit D.
void FindHitFenceLine();
// The target of a ball played by positions 1..6 and whether it flies or
// bounces; on a pop-up, the outfielders who back it up.
void FindInfieldBallTarget();
// The landing point of a ball played by positions 7..9, from the Top the
// caller set.
void FindOutfieldBallTarget();

}  // namespace zephra::gamescreen
