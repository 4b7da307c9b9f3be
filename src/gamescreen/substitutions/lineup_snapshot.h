#pragma once

// The lineup of `CurrentSide` kept before the roster screen opens during a
// game, so that its "Cancel Changes" can put it back.
namespace zephra::gamescreen {

void SaveLineupInfoSoWeCanCancelFromRoster();
// "Cancel Changes": puts the kept lineup back, its designated hitter's
// marker first, with the pitch log as it stood when a game under way opened
// the roster, and sends it to the internet peer; false when nothing was kept.
bool RestoreLineupInfoFromRoster();

}  // namespace zephra::gamescreen
