#pragma once

#include <functional>

namespace zephra::manager {

// The saved lineup `side` uses against the other side's starter, from the
// usable lineups of its last check: the starter's own lineup, else the
// team's next lineup against his hand. With "Advance Next Lineup After Each
// Game" up to five are tried in turn; when none is usable the answer is
// `noneUsableVsRight` or `noneUsableVsLeft`. No starter counts as a
// right-hander.
int ChooseSavedLineup(int side, int noneUsableVsRight, int noneUsableVsLeft);

// The first of the opposing starter's own saved lineups that is usable; 0 none.
int StartersOwnLineup(int side);

// Calls `visit(n)` for each entry of the team's table of lineups against
// named pitchers that names the other side's starter, in table order; an
// entry whose lineup is outside 1..10 is skipped.
void ForEachLineupAgainstStarter(int side, const std::function<void(int)>& visit);

}  // namespace zephra::manager
