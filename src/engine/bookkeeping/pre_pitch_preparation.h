#pragma once

namespace zephra::engine {

// The game's bookkeeping before a pitch of real play, up to and after the
// plate-appearance reset: start-of-game marks, inherited runners, the game
// time, the managers of the moment, the runners' responsible pitchers, the
// pitch log, the runner breaking on his own, the idle starters' limits, the
// highlight header, the save candidate and the names of the field
// locations. False when the play is entered by hand: the decision then
// goes straight to its finish.
bool PrepareForPitch();

}  // namespace zephra::engine
