#pragma once

// The lines that tell each kind of triple after its opening phrase. Besides
// the narration they settle whether the ball was told as off the wall or
// deep (which keeps the cut-off man) and which outfielder ends up with it.
namespace zephra::engine {

void DescribeLineDriveTriple();
void DescribeFlyBallTriple();
void DescribeGroundTriple();

}  // namespace zephra::engine
