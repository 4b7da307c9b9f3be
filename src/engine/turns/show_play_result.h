#pragma once

namespace zephra::engine {

// Shows the lines of the play and runs the runner-advancement phase named
// by the play's continuation.
void ShowPlayResult();

}  // namespace zephra::engine
