#pragma once

// The lines that tell each kind of double after its opening phrase. Besides
// the narration they settle whether the batter stands up at second, whether
// the ball was told as off the wall or deep, and which outfielder ends up
// with it.
namespace zephra::engine {

void DescribeLineDriveDouble();
void DescribeFlyBallDouble();
void DescribeGroundDouble();
void DescribeHustleDouble();
void DescribeBouncedGroundRuleDouble();
void DescribeRetrievedGroundRuleDouble();

}  // namespace zephra::engine
