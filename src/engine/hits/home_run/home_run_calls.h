#pragma once

// The play-by-play call of a home run, one routine per kind: the ordinary
// fly ball, the ball that bounced over the fence, and the home-team
// announcer's call (which falls back to the fly ball's).
namespace zephra::engine {

void DescribeFlyBallHomeRun();
void DescribeBouncedHomeRun();
void DescribeHomeTeamCall();

}  // namespace zephra::engine
