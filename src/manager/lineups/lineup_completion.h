#pragma once

// The batting order of the side in `CurrentSide`.
namespace zephra::manager {

// Puts the side's fielders into its empty batting spots: before a game it
// builds the order of a computer lineup (leadoff, second and third spots,
// then by run production); during play it fills a spot a substitution left
// empty with the fielder of the best run score. A lineup whose nine spots
// are filled is left as it is.
void CompleteLineup();

// As the batting side takes the field: each pinch hitter or runner still in
// the order stays in the game at a position, or leaves the batting order.
void PlaceSubstitutesInField();

}  // namespace zephra::manager
