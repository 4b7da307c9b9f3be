#pragma once

namespace zephra::engine {

// Before the pitch, the runner on first alone may break on his own, early
// in the game and now and then: a poor base stealer by mistake
// (`RunnerOddStart`), a good one on his own call (`RunnerOwnStart`).
void DrawRunnerStart();

}  // namespace zephra::engine
