#pragma once

// The computer's choice of who plays where, for the side in `CurrentSide`.
namespace zephra::manager {

// Fills every vacant field position 2..9 of the side, and position 10 when
// the designated-hitter rule is in force, with players of its roster; the
// batting order is left to `CompleteLineup`. Outside a game the caller sets
// `OpposingPitcherHand` (1 left, 2 right); in a game it is taken from the
// other side's pitcher. Positions already held are not refilled. Before the
// first pitch a build that leaves a position badly filled is made again, up
// to 50 times. Draws, and allocates nothing.
void BuildComputerLineup();

// Exchanges pairs of the side's fielders whose range ratings are better at
// each other's positions, leaving the date's actual lineup where it is.
void ImproveDefensiveAlignment();

}  // namespace zephra::manager
