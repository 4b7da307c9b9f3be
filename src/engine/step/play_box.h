#pragma once

// The play box: opens the next call for a person, or runs the computer's
// turns until a person must call or the game is over.
namespace zephra::engine {

void SetPlayBox();

}  // namespace zephra::engine
