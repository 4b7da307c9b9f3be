#include "manager/default_settings.h"

namespace zephra::manager {

void SetDefaultPitcherRoles() {}  // pitcher role bytes of the player from his pitching lines
void SetUsageLimitsPlusTenPercent() {}  // usage targets at 110 % of the season totals
void SetUsageLimitsToActual() {}  // usage targets at the season totals
void SetDefaultManagerProfile() {}  // the 100 tendency values
void SetDefaultManagerTables() {}  // the manager record's era class
void SetDefaultBattingOrders() {}  // default batting orders against each hand
void SetDefaultDepthChart() {}  // depth ranks, roles and playing-time targets
void RebuildTeamLineups() {}  // saved lineups 1 and 6 rebuilt by the lineup builder
void SetDefaultPlatoons() {}  // each slot's platoon use against each hand

}  // namespace zephra::manager
