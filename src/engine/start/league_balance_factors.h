#pragma once

// The correction factors of a league that replays one real season: how far
// the replay's rates (stat set 2) have drifted from the real season's (stat
// set 1) among the players of the league in `ScanLeague`, each factor the
// real rate over the replay rate, sharpened and held within its bounds. A
// factor whose sample is too small stays 1.
namespace zephra::engine {

void CalcLeagueBalanceFactors();

}  // namespace zephra::engine
