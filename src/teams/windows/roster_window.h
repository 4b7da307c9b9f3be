#pragma once

// The roster screen as the game window opens it.
namespace zephra::teams {

// `BBROSTER`, shown modally for the side in `CurrentSide`: the user sets
// its lineup; leaving with a complete lineup sets `GameUnderWay`.
void ShowBBROSTER();

}  // namespace zephra::teams
