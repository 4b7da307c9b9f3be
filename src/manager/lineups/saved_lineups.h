#pragma once

// The team's ten saved lineups as the lineup of the side in `CurrentSide`:
// 1..5 against left-handed starters, 6..10 against right-handers. The
// lineup in question is `SavedLineupNumber`.
namespace zephra::manager {

// Whether the saved lineup can be used today (`SavedLineupUsable`), and how
// many of its players are available (`SavedLineupAvailableCount`).
void CheckSavedLineup();
// Checks lineups 1..10 into the side's `UsableSavedLineups`.
void CheckAllSavedLineups();
// Applies the saved lineup, leaving out the players who are used, resting,
// tired or on pace to pass their real-life usage.
void ApplySavedLineup();
// Checks the side's lineup and, when it is incomplete or the opposing
// starter has a lineup of his own, chooses a saved lineup and rebuilds.
void FixLineup();
// Clears the side's lineup except the pitcher's batting spot.
void ClearLineupExceptPitcher();

}  // namespace zephra::manager
