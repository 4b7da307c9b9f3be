#pragma once

// The play box: opens the next call for a person, or runs the computer's
// turns until a person must call, a quick zoom stops or the game is over,
// whose end it then runs. The computer's turns run as a loop: the stack
// does not grow with the pitches.
namespace zephra::engine {

void SetPlayBox();

}  // namespace zephra::engine
