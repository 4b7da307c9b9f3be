#pragma once

namespace zephra::engine {

// A field position 2..9 of `side` left empty (an ejected or hurt player) is filled:
// the computer rebuilds the side's lineup, puts each batting spot's player
// at his position, and marks the fielders (and the designated hitter) as
// having played a game there. Nothing happens without a hole, or when only
// people make substitutions and no quick zoom runs. The caller sets the
// cursors to the side.
void RepairField(int side);

}  // namespace zephra::engine
