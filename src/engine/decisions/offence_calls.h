#pragma once

// The offence's own calls before a pitch, for a computer-run batting side.
namespace zephra::engine {

// A hit-and-run with the runner on first (alone, or with a runner on third).
void ConsiderHitAndRun();
// A bunt for a hit with the bases empty.
void ConsiderBuntForHit();

}  // namespace zephra::engine
