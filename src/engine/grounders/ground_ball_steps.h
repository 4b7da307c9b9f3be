#pragma once

// The steps of ResolveGroundBall, in the files of their themes. They share
// the play's state.
namespace zephra::engine {

// Who has the ball and what is drawn before it is told: the bunt's
// fielder, the ball behind the runner, the around-the-horn triple play,
// the hang time, the double-play chance and the at-bat.
void PrepareGroundBall();

// The fielder's place in the play summary, for the fielder now on the ball.
void SetFielderPlace();

// One grounder in 3000 with the bases empty or a runner on first (and
// second) gets through to an outfielder.
void SendGrounderThrough();

// The fielder's range and great-play credits and lines.
void CreditGrounderFielding();

// The ground ball entered by hand: the entered runners, outs, errors and
// fielding credits instead of draws.
void ResolveEnteredGroundBall();

}  // namespace zephra::engine
