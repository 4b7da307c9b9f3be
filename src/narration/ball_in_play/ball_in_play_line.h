#pragma once

// The line the opening of a grounder or a liner is written on.
namespace zephra::narration {

// Adds the opening's line. Seven times in ten the opening goes back onto the
// swing line instead, and the ball-in-play line and its marker move up with
// it. The draw is made on every call.
void OpenOnBallInPlayLine();

}  // namespace zephra::narration
