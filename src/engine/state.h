#pragma once

// The engine's own tables beside the game state (src/game): the pitch-count
// model and the balance inputs kept between games.
namespace zephra::engine {

// Puts the game state and the engine's tables back to their state at start-up.
void ResetEngineState();

}  // namespace zephra::engine
