#pragma once

namespace zephra::engine {

// The league whose players measure this game's balance factors: the league
// both teams belong to, 0 for an interleague game.
int ScanLeagueFor(int visitors, int home);

// At game start: the league-balance factors are measured for a league game
// of a real-season replay outside a projection folder, once both teams
// have played (each test against a draw of 1 or 2, both always drawn).
void DecideLeagueBalance();

}  // namespace zephra::engine
