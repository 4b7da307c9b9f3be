#pragma once

namespace zephra::game {

// The pitchers in line for the decisions while the game runs; a side of 0
// means the score is tied. The save candidate is GameCounts::SavePitcherSlot.
struct PitchersOfRecord {
  int WinningPitcherSide = 0;
  int WinningPitcherSlot = 0;
  int LosingPitcherSide = 0;
  int LosingPitcherSlot = 0;
  int GameWinningRbiSide = 0;
  int GameWinningRbiSlot = 0;
};

}  // namespace zephra::game
