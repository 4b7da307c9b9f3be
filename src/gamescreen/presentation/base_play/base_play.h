#pragma once

// A line of a throw, a relay, a rundown or a base-running play (marker
// codes 13, 91..109, 127..129, 300..499): the ends the resolvers wrote for
// the line are completed, the ball's target and the step count chosen, and
// every marker moves there together.
namespace zephra::gamescreen {

void AnimateBattedBallPlay();

// Whether `code` is one of the codes the line animation shows.
bool BasePlayCode(int code);

// The halves of the line, for the tests: the planning (false when the line
// shows nothing), the step count, and the moving.
bool PlanBasePlay();
int BasePlayStepCount();
void MoveBasePlay();

}  // namespace zephra::gamescreen
