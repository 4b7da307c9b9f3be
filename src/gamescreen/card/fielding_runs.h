#pragma once

namespace zephra::gamescreen {

// Fielding runs saved by the player at CurrentSide and PlayerSlot at
// CurrentPosition, into Cards().FieldingRunsByPosition. The league's rate at
// the position is renewed in the table's LeagueAveragePerOut while the league
// has outs there.
void FindPlayerRS();

}  // namespace zephra::gamescreen
