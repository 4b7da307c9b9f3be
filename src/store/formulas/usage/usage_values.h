#pragma once

// Per-player values derived as a team loads into the side `CurrentSide`
// (team `CurrentTeam`). Routines with their own slot loop leave `PlayerSlot`
// at 101; those for one player work on the `PlayerSlot` the caller set.

namespace zephra::store {

// Each team player's most days in a row, into SideScaledValues.
void CalcConsecutiveDayLimits();

// The stolen-base jump rating (SBJump) of the player at PlayerSlot.
void CalcStealJumpRating();

// Repairs the real-season pitching totals of every roster slot, a team
// player's splits estimated anew (`estimateBatterSplits`) where his batters
// faced cannot hold his outs.
void RepairSeasonPitchingTotals(void (*estimateBatterSplits)());

// Divides the real lines of the player at PlayerSlot anew between the hands
// (`estimateBatterSplits`, the ratings' estimate) and sets his batters faced
// from them.
void EstimatePlayerSplits(void (*estimateBatterSplits)());

// Doubles and triples allowed, estimated from hits allowed, for each team
// player (teams of seasons whose records have none).
void EstimateExtraBasesAllowed();

// Each team player's starter, relief and closer levels.
void SetPitcherRoles();

// The most games in a row the player at PlayerSlot may catch, into
// CatcherMaxConsecutive.
void CalcCatcherMaxConsecutive();

// Builds the per-opponent tables of the player at PlayerSlot from his older
// tables.
void BuildOpponentTables();

}  // namespace zephra::store
