#pragma once

// The injury checks of the game step: the players involved in the play, and
// the wear on the pitcher. A hurt player leaves holes in `Fielders` and
// `BattingOrder` for the lineup repair to fill.
namespace zephra::engine {

// The general check of a player of the play, then the checks of the players
// the play put at risk. Not after a pitch taken or fouled in pitch-by-pitch
// mode, nor once three history lines were written in the game.
void CheckInjuriesOnPlay();
// A blister or sore arm for today, or a sore arm for several games.
void CheckPitcherWear();
// At the third out, each player playing hurt may recover (1 time in 4).
void RecoverHurtPlayers();

}  // namespace zephra::engine
