#pragma once

// A double-click on card row `row` (1..9 the batting spots, 10 the
// pitcher) puts the player picked in the roster grid there: before a game
// lineup building, during a game a substitution. Refusals are told and
// change nothing.
namespace zephra::teams {

void EnterPlayer(int row);

}  // namespace zephra::teams
