#pragma once

namespace zephra::postgame {

// In a playoff game: the players' game lines as their playoff lines now
// less the lines at game start.
void ComputeGameStatLines();

// The narrower form the text box score prints from: the batting counts,
// runs, steals, the pitchers' runs, batters and outs, and the assists,
// errors and double plays afield. Putouts and decisions keep their values.
void ComputeTextBoxGameLines();

// When a playoff game is resumed: the lines at game start become the
// playoff lines read from the files, and the restored game lines are added
// back to the playoff lines.
void RestoreGameStartStats();

}  // namespace zephra::postgame
