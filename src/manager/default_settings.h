#pragma once

// The computer manager's defaults for a team's settings. Each works on
// `CurrentTeam` and the side `CurrentSide`, or on the player at `PlayerSlot`.
namespace zephra::manager {

void SetDefaultPitcherRoles();
void SetUsageLimitsPlusTenPercent();
void SetUsageLimitsToActual();
void SetDefaultManagerProfile();
void SetDefaultManagerTables();
void SetDefaultBattingOrders();
void SetDefaultDepthChart();
// Rebuilds saved lineups 1 and 6 with the lineup builder. Besides it ends a
// game in progress and clears every side's availability tables.
void RebuildTeamLineups();
void SetDefaultPlatoons();

}  // namespace zephra::manager
