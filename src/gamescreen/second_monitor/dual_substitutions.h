#pragma once

// The mouse commands of the second screen's lineup, bench and bullpen
// grids: the player window, a pinch hitter, a pitching change. Each
// refusal that is no rule of the game is a beep.
namespace zephra::gamescreen {

// A click on lineup row 1..9, or 10 for the pitcher.
void DualLineupClick(int side, int row);
// A double-click on a bench or bullpen row holding `slot`.
void DualBenchDoubleClick(int side, int slot);
void DualBullpenDoubleClick(int side, int slot);
// A right-click on a bench or bullpen row (1 and below the heading)
// holding `slot`.
void DualPinchHit(int side, int slot);
void DualPitchingChange(int side, int slot);

// The league's rule of batters a new pitcher must face lets `side` change
// its pitcher now; tells the person when it does not.
bool MinimumBattersMet(int side);

}  // namespace zephra::gamescreen
