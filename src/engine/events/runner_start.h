#pragma once

namespace zephra::engine {

// The value the second test of a runner breaking on his own compares with:
// a neutral middle of its 1..10 draw, so that test passes half the time.
inline constexpr int kScratchVariant = 5;

// Before the pitch, the runner on first alone may break on his own, early
// in the game and now and then: a poor base stealer by mistake
// (`RunnerOddStart`), a good one on his own call (`RunnerOwnStart`).
void DrawRunnerStart();

}  // namespace zephra::engine
