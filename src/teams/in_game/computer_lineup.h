#pragma once

#include <string>

// "Computer Lineup", "Computer Vs L" and "Computer Vs R": the computer
// manager builds the lineup of the side in `CurrentSide`.
namespace zephra::teams {

// The lineup for the game (or, outside a game, against the opponent's
// hand), then the starter warning. False when refused.
bool ComputerLineupCommand();
// `hand` 1: saved lineup 1 against left-handers, 2: lineup 6 against
// right-handers, completed by the computer.
void ComputerLineupVsCommand(int hand);

// Before the first pitch: the warning that the side's starter is on short
// rest or may not last long; empty when there is none.
std::string StarterWarningText(int side);

}  // namespace zephra::teams
