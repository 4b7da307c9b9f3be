#pragma once

// A click on a position (1..9 the field, 10 the designated hitter) gives it
// to the player of the card row last chosen (`SelectedLineupRow`): before a
// game it completes the lineup, during one it is a defensive change.
namespace zephra::teams {

void ChangePosition(int position);

}  // namespace zephra::teams
