#pragma once

// Flags of the game in progress that many steps and screens ask.
namespace zephra::game {

// Whether the computer, or a person, manages side 1 or 2.
bool Computer(int side);
bool Human(int side);

// Whether a quick zoom runs (the zoom target is not "N").
bool Zooming();

// Manual entry in its full form: on, and the play not left to the engine
// with only its result entered (the game's own mode or the league rules'
// results-only check box). In the results-only form a play is shown as a
// played one: graded, animated, its stats making way for video.
bool PlayEnteredInFull();

}  // namespace zephra::game
