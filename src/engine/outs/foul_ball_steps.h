#pragma once

// The courses of a foul ball by its kind, each telling its own lines. They
// share the play's state with ResolveFoulBall.
namespace zephra::engine {

// The batter's pull side: the third-base side for a right-handed batter.
bool PullsToThird();

void TellOddFoul();
void TellFoulFly();
void TellFoulLiner();
// False when the chase ended the foul at once: nothing more is told.
bool TellFoulPop();
void TellFoulGrounder();
void TellFouledBack();
void TellFoulTip();
void TellFouledBunt();

}  // namespace zephra::engine
