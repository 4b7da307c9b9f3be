#pragma once

#include "game/parts/play/play_values.h"

// The steps of ResolveTriple, in the order the triple takes them. The kind
// of the triple's ball is kept in `CurrentPlay::Double` (line drive, fly or
// ground), where the ball animation reads it.
namespace zephra::engine {

// The kind: drawn by the batter's power and speed, then adjusted for an
// outfield playing no doubles.
game::DoubleKind DrawTripleKind();

// Places the ball for the kind's road and writes its opening lines.
void PlaceTriple();

// The play's one-line description, and the home crowd's cheer.
void DescribeTripleLocation();

// The lines of the runners who will score and of the batter rounding second.
void TellRunnersOnTriple();

// Whether the batter reaches third standing up, and whether he then tries
// for home; a home run the outcome model turned into a triple always does.
struct TripleArrival {
  bool StandUp = false;
  bool Stretch = false;
};
TripleArrival DrawTripleArrival();

// The cut-off man the outfielder may throw to.
void ChooseTripleCutoff();

// The batter's arrival at third: standing up, or sliding in ahead of the throw.
void DescribeTripleArrival(const TripleArrival& arrival);

// Scores every runner straight from his base and puts the batter on third.
// Returns false when a run ended the game: the triple stops there.
bool ScoreRunnersOnTriple();

// The try for home, or the cycle when the triple ends here.
void ContinueAfterTriple(bool stretch);

}  // namespace zephra::engine
