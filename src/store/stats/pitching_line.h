#pragma once

// The pitching statistics line of the player at CurrentSide and PlayerSlot
// for the stat set in StatSet: what the batters he faced did (averages,
// on-base, slugging by batter's hand, overall and by home, road, day and
// night), his earned run average (ScratchNumberText) and his innings
// pitched (ScratchNumberText2), all in StatLines().
namespace zephra::store {

// A StatSet of 4 becomes 1; any other value outside 1..3, or a side or slot
// outside the loaded tables, stops the call after the opponent texts and the
// earned run average text are emptied.
void CalcPitchingLine();

}  // namespace zephra::store
