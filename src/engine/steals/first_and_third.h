#pragma once

// The double steal from first and third whose throw a person's defence
// decides (ContinueFirstAndThirdSteal, runners/runner_advance.h): its two
// plays told and the steal or caught stealing of each runner recorded.
namespace zephra::engine {

// The play at second on the runner from first, ending "safe!" or "out!"
// as RunnerSafe says.
void DescribeThrowToSecondPlay();
// The play at the plate on the runner from third, the cut-off first when
// the defence cut the throw, and its game note.
void DescribePlayAtHomeOnSteal();

// The runner from first stole second or was caught (RunnerSafe): the out
// or the steal with its credits, scorebook, description and box-score
// note. A runner safe stays on first; the phase moves him.
void ResolveStealOfSecond();
// The runner from third stole home (and scores) or was caught.
void ResolveStealOfHome();

}  // namespace zephra::engine
