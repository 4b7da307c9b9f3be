#pragma once

// What happens to the ball and the batter after a single's runners have
// moved.
namespace zephra::engine {

// The outfielder returns the ball to the relay man, chosen here; told once
// per play.
void DescribeThrowBackIn();

// The throw back in misses the cut-off man.
void DescribeMissedCutoff();

// The single's closing lines: the high hop's call, the rare outfield throw
// on the outfield grounder, the trip around first after a ball off the
// wall (now and then an out at first), and the plain single line.
void DescribeSingleAftermath();

}  // namespace zephra::engine
