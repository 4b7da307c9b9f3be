#pragma once

namespace zephra::engine {

// In a playoff game every loaded player's playoff counters as the game
// begins, so that the game's own figures are the counters less this copy;
// outside the playoffs the copy is empty.
void TakePlayoffSnapshot();

}  // namespace zephra::engine
