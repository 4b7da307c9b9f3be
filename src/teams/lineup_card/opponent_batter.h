#pragma once

#include <functional>

// A double-click on the opponent lineup list: the other side's batter at
// that spot on the player card, the current side and team put back after.
namespace zephra::teams {

// `row` 0..8 is spot 1..9 of the other side's order. `showCard` gets the
// batter's slot with the other side current and whether he is its pitcher
// (the card opens on its pitching page). False, and nothing shown, for an
// empty spot or a row outside the order.
bool ShowOpponentBatter(int row, const std::function<void(int slot, bool pitcher)>& showCard);

}  // namespace zephra::teams
