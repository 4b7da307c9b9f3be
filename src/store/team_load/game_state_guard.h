#pragma once

#include <functional>

namespace zephra::store {

// Runs a lineup rebuild during a team load without letting it end the game
// in progress or clear the availability that the loads of the game's sides
// have just decided: both are put back as they were afterwards.
void RunKeepingGameState(const std::function<void()>& rebuild);

}  // namespace zephra::store
