#pragma once

// The lineup of `CurrentSide` kept before the roster screen opens during a
// game, so that its "Cancel Changes" can put it back.
namespace zephra::gamescreen {

void SaveLineupInfoSoWeCanCancelFromRoster();

}  // namespace zephra::gamescreen
