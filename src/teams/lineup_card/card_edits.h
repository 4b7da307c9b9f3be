#pragma once

// The lineup card's own edits: dragging one spot onto another, clearing it,
// and the checks of "Ok" before the roster screen closes.
namespace zephra::teams {

// Mouse-down on card row `row` (0..9): picks that spot's batter to drag.
void PickFromCard(int row);
// Mouse-up on card row `row`: the dragged batter's spot and that row's
// spot trade batters and positions; true when two spots traded.
bool DropOnCard(int row);
// The row clicked becomes the spot for the next position. In an internet
// game the local side becomes current, and a click on the other side's
// card is refused with a message and chooses no spot (false).
bool ChooseCardSpot(int row);
// "Clear Lineup" on the card: false when the card may not change.
bool ClearCard();
// "Ok": the roster and pitcher limits, the roster date and, in a game, the
// card's checks; true when the roster screen may close. The counts are
// the roster summary's.
bool ConfirmCard(int availablePlayers, int rosterPitchers);

}  // namespace zephra::teams
