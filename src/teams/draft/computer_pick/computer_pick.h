#pragma once

namespace zephra::teams {

// The computer general manager's choice for the team on the clock
// (`DraftTeam`): loads the team into side 1 (`CurrentSide` 1, `CurrentTeam`
// and `SideTeam(1)` the team), judges its roster, and scores every eligible
// free agent of the pool; the best positive score, the lower player number
// on a tie, becomes `SuggestedPlayer` and is returned (0 none). No team on
// the clock beeps and suggests nobody.
int ComputerSuggestPlayer();

}  // namespace zephra::teams
