#pragma once

namespace zephra::gamescreen {

// The next drawing of the park takes the bases' and home's spots anew from
// its own layout: for a new game, and when the window takes another size.
void ForgetBaseSpots();

}  // namespace zephra::gamescreen
