#pragma once

// Credits the game step makes itself once a play is over.
namespace zephra::engine {

// The outs made on the play, added to the defensive outs of each of the nine
// fielders at the position he held when the play began. Runs once per play:
// a second call finds the pitcher's outs recorded already matched.
void CreditDefensiveOuts();

// The runners the batter of a finished plate appearance left on base when
// an out ended it.
void CreditLeftOnBase();

}  // namespace zephra::engine
