#pragma once

// The roster grid's rows for the side in `CurrentSide` and the current tab.
namespace zephra::teams {

// The roster date outside a game: the calendar's choice, April 1 when unset.
// Fills `RosterScreen().Grid` and `ListSlotMap` with the view's headings,
// widths (twips at the design font) and one row per listed player, and
// refreshes the side's fielding values, recent pitch counts and fatigue.
// Does nothing unless the window is shown for the side's own team.
void FillRosterGrid();

// Refills the row of roster slot `slot` alone, after a change to that
// player only, in its place in the grid. Returns the row, or -1 when the
// grid must be filled whole (not listed before or now, or not shown).
int RefreshRosterRow(int slot);

// Whether the player at (side, slot) is listed on the current view. On the
// way it makes the listing's writes: a "B" bats letter becomes "S", an
// exhibition game clears the inactive flag and a game clears the pitches
// of a player who has not pitched in it.
bool IsListedOnView(int side, int slot);

}  // namespace zephra::teams
