#include "manager/default_settings.h"
#include "manager/lineup_change.h"
#include "store/service_waits.h"

namespace zephra::manager {

// Pitcher role bytes of the player from his pitching lines.
void SetDefaultPitcherRoles() { store::ReportPlaceholderService(); }
// Usage targets at 110 % of the season totals.
void SetUsageLimitsPlusTenPercent() { store::ReportPlaceholderService(); }
// Usage targets at the season totals.
void SetUsageLimitsToActual() { store::ReportPlaceholderService(); }
// The 100 tendency values.
void SetDefaultManagerProfile() { store::ReportPlaceholderService(); }
// The manager record's era class.
void SetDefaultManagerTables() { store::ReportPlaceholderService(); }
// Default batting orders against each hand.
void SetDefaultBattingOrders() { store::ReportPlaceholderService(); }
// Depth ranks, roles and playing-time targets.
void SetDefaultDepthChart() { store::ReportPlaceholderService(); }
// Saved lineups 1 and 6 rebuilt by the lineup builder.
void RebuildTeamLineups() { store::ReportPlaceholderService(); }
// Each slot's platoon use against each hand.
void SetDefaultPlatoons() { store::ReportPlaceholderService(); }
void DescribeLineupChange() {}  // notes the lineup changes since the last pitch

}  // namespace zephra::manager
