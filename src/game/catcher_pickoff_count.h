#pragma once

// Runners the catchers' pickoff throws have put out since the program
// started; never saved, never reset, read by the developer's stat check.
namespace zephra::game {

int& CatcherPickoffCount();

}  // namespace zephra::game
