#pragma once

// The play-by-play of a single once its kind and placement are known. They
// only tell the play: lines, phrase flags and crowd cues, and the
// outfielder who retrieves the ball; they move no runner and credit nothing.
namespace zephra::engine {

void DescribeLineDriveSingle();
void DescribeBloopSingle();
// Both grounder kinds, the ordinary one and the rare outfield grounder.
void DescribeGrounderSingle();
void DescribePopSingle();
void DescribeHighHopSingle();

}  // namespace zephra::engine
