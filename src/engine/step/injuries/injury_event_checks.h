#pragma once

namespace zephra::engine {

// The checks of the players the play put at risk, in order: the hit
// batsman, the batter, the pitcher, a diving fielder, an outfielder who
// went into the wall, a fielder who took a hard slide, a fielder who made a
// tag, a sliding runner and the catcher. At most one of them fires in a
// step; a hurt player stays in the game or leaves it.
void RunInjuryEventChecks();

}  // namespace zephra::engine
