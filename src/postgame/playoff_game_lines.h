#pragma once

namespace zephra::postgame {

// In a playoff game: the players' game lines as their playoff lines now
// less the lines at game start.
void ComputeGameStatLines();

}  // namespace zephra::postgame
