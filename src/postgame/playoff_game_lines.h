#pragma once

namespace zephra::postgame {

// In a playoff game: the players' game lines as their playoff lines now
// less the lines at game start.
void ComputeGameStatLines();

// When a playoff game is resumed: the lines at game start become the
// playoff lines read from the files, and the restored game lines are added
// back to the playoff lines.
void RestoreGameStartStats();

}  // namespace zephra::postgame
