#include "shell/main_window.h"
#include "shell/placeholders.h"

namespace zephra::shell {

void LoadCareerTot() {}  // the career totals of the snapshot panel
void OneTimeCorrectFreeAgentParks() {}  // free agents' home parks, once per league
void SetPlayerPotentialCT() {}  // rookies' potentials, once per league
void CorrectFreeAgentPool() {}  // old seasons' free-agent pool, once per league
void CorrectPitcherRoles() {}  // starter, reliever and closer roles, once per league
void RebuildSeasonTotals() {}  // the real season's total lines, once per league
void SetParkNumbers2019() {}  // the 2019 players' park numbers, once per league
void EstimateDoublePlaysForNewCount() {}  // double plays, again when the player count changes
void RemoveDuplicateFreeAgentPitchers() {}  // free-agent pitchers listed twice
void RebuildFreeAgentFielding() {}  // free agents' fielding, again when the player count changes

}  // namespace zephra::shell
