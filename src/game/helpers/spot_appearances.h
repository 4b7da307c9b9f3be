#pragma once

namespace zephra::game {

// The plate appearances of the player in the side's batting spot in this
// game (at-bats, sacrifices, walks and hit-by-pitches of his game lines, the
// playoff lines in a playoff game); 999 when the spot has had more than one
// player.
int GamePlateAppearances(int side, int spot);

}  // namespace zephra::game
