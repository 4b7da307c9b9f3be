#pragma once

// The computer manager's defaults for a team's settings. Each works on
// `CurrentTeam` and the side `CurrentSide`, or on the player at `PlayerSlot`.
namespace zephra::manager {

// Every slot's usage targets (at-bats, innings, games, starts) at his
// real-season totals, or at 110 % of them.
void SetUsageLimitsToActual();
void SetUsageLimitsPlusTenPercent();
// The 100 tendency items of the team's manager profile.
void SetDefaultManagerProfile();
// The profile's two era-class bytes, from the team's season.
void SetDefaultManagerTables();
// The player-card usage preferences of the player at `PlayerSlot`, from his
// real season; a player of another team is left alone.
void SetDefaultUsagePreferences();
// The depth ranks at positions 2..10 against left- and right-handed starters.
void SetDefaultPositionDepthCharts();
// The two pinch-hitter lists, against left- and right-handed pitchers.
void SetDefaultPinchHitLists();
// The rotation, spot starters, closers, set-up men, long relievers and mop-up men.
void SetDefaultPitchingDepthChart();
// Empties the ten saved lineups of every slot of the side.
void ClearSavedLineups();
// Rebuilds saved lineups 1 and 6 with the lineup builder (against a left-
// and a right-handed starter); the others are emptied. Besides it ends a
// game in progress, makes the side computer-managed and clears the game
// tables of the side and its opposite side.
void RebuildTeamLineups();
// Rebuilds all ten saved lineups, the side being side 1 (the callers'
// side); the league is opened again first.
void BuildAllSavedLineups();

}  // namespace zephra::manager
