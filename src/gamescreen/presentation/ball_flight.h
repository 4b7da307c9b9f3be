#pragma once

// What the ball of the shown batted-ball line does: the kind of flight it is
// drawn as, where it lands or is caught, and how high it flies. They write
// the animation state and the play view only.
namespace zephra::gamescreen {

// The view's `AnimResultCode` from the result, and the play fields the
// kind rewrites (fielder, location, foul kind, depth, bunt phrase).
void ChooseFlightKind();
// The landing point, arc and height profile of the chosen kind.
void SetBallFlight();
// The common rules before the bunt's tag plays: the fence line in the
// ball's direction (keeping each outfielder shallower than the chaser), and
// a ball down the line taken to it.
void SetFenceLineForFlight();
// The common rules after them: the grounder's steering point; the park's
// bottom edge (true when the landing was cut there); the catcher's ball
// short of the plate.
void SetGrounderSteering();
bool KeepLandingInPark();
void CatcherBallShortOfPlate();

}  // namespace zephra::gamescreen
