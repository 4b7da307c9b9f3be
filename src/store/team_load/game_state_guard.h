#pragma once

#include <functional>

namespace zephra::store {

// Runs a lineup rebuild during a team load without letting it end the game
// in progress, change its designated-hitter rule or the starter a lineup is
// made against, or clear the availability that the loads of the game's
// sides have just decided: all are put back as they were afterwards.
void RunKeepingGameState(const std::function<void()>& rebuild);

}  // namespace zephra::store
