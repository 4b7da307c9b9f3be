#pragma once

namespace zephra::engine {

// Decides one pitch: asks the count model whether the batter puts it in
// play (then returns true and the plate appearance is drawn), otherwise
// makes it a ball or a strike, a strike perhaps a foul, the fourth ball a
// walk and the third strike a strikeout.
bool DrawPitch();

// The second half of the draw, on the strike chance the count model left:
// ball or walk, strike, foul or strikeout.
void DrawBallOrStrike();

}  // namespace zephra::engine
