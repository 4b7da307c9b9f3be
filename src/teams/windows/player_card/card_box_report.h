#pragma once

class QWidget;

// The box score of a game shown from the card: a game-log row or a
// single-game high opens it as a "BOX" report.
namespace zephra::teams {

// The clicks of `BatLogGrid`, `PitchLogGrid`, `BatterHighGameGrid` and
// `PitcherHighGameGrid` by row of the card's grid (0 its heading row).
void BatLogGrid_Click(int row);
void PitchLogGrid_Click(int row);
void BatterHighGameGrid_Click(int row);
void PitcherHighGameGrid_Click(int row);

// Connects the four grids of the card `window` to their clicks.
void ConnectBoxClicks(QWidget* window);

}  // namespace zephra::teams
