#pragma once

// A single's rare mishap after the throw back in to the relay man: a runner
// who rounded his base slips, falls or is caught between bases. He may be
// tagged out at his base, thrown out at the next one, get back safely or
// take the next base. Sets RunnerMishapEnded when it tells one.
namespace zephra::engine {

void ResolveRunnerCaughtOff();

}  // namespace zephra::engine
