#pragma once

// The ratings grid and the value labels beside the card's header.
namespace zephra::teams {

// Both work on the player at (`CurrentSide`, `PlayerSlot`).
void DisplayRatings();
void DisplayWarSalaryRating();

}  // namespace zephra::teams
