#pragma once

namespace zephra::engine {

// Draws the plate appearance with one number 1..1000 against the
// cumulative thresholds: a hit, walk, hit batsman or strikeout, or a ball
// in play split into the chance plays, the bang-bang play at first,
// grounders, fly balls, line drives and pop-ups.
void DrawPlateAppearance();

// The ground-ball share in percent of a ball in play that is no hit.
double GroundBallShare();

// Its starting point from the league's outs, 30..65, and its moves for the
// batter's ground-ball type and the pitcher's type (stored plus 100).
double LeagueGroundBallShare();
double BatterTypeShift(int stored);
double PitcherTypeShift(int stored);

// A home team's extra-base hit that wins the game in the last inning is
// scored as the shorter hit that already wins it.
void ApplyWalkOffConversions();

}  // namespace zephra::engine
