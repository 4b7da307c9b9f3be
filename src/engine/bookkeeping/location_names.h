#pragma once

namespace zephra::engine {

// Draws the play-by-play names of the field locations anew from the phrase
// table; the catcher's spot and the other names of the pitcher's, first
// base's, third base's and the left-field line's areas only every other pitch.
void DrawLocationNames();

}  // namespace zephra::engine
