#pragma once

#include <string_view>

#include "game/parts/fixed_line.h"
#include "game/parts/play/play_values.h"

// The steps of ResolveDouble, each in its own file, in the order the double
// takes them. They share the play's state (the double's own values are
// `CurrentPlay::ExtraBase` and the kind `CurrentPlay::Double`).
namespace zephra::engine {

// The kind of double: drawn by the batter's power and speed, then adjusted
// for the alignments, the forced-result panel and the rare interference.
game::DoubleKind DrawDoubleKind();

// The outfield playing no doubles turns most ground and some line-drive
// doubles into fly balls, an infield guarding the lines all ground doubles,
// and a drawn-in outfield most doubles.
game::DoubleKind AdjustDoubleKindForAlignments(game::DoubleKind kind);

// Where a ground-rule double went: a fly over a low wall on a bounce, or a
// ball taken by somebody down a foul line. A fly double at a wall above 10
// feet stays in the park and becomes a fly-ball double.
void PlaceGroundRuleDouble();

// Places the ball for the kind's road and writes its opening lines.
void PlaceDouble();

// The location text and the play's one-line description.
void DescribeDoubleLocation();

// Moves the runners, lead runner first, then puts the batter on second.
// Returns false when a run ended the game: the double stops there.
bool MoveRunnersOnDouble();

// The stretch decision and the continuation. Returns false when the double
// stops here: the continuation ran inside the call.
bool ContinueAfterDouble();

// How the batter reached second: whether he stood up, as the double found
// it before the arrival was told, and the name the arrival called him by
// (his last name, or on the human side now and then his first).
struct DoubleArrival {
  bool StoodUp = false;
  game::FixedLine<15> Name{};
};

// The batter's arrival at second: standing up (with the rare outfield
// error) or sliding in ahead of the throw.
DoubleArrival DescribeBatterArrival();

// The closing steps: cut-off man, late run from third, the cycle (told by
// the arrival's name), the stumble off second and the pitcher check.
void CloseDouble(const DoubleArrival& arrival);

// The runners' path points of the current line: the runners on first and
// second when the pitch began head two bases on.
void MarkRunnersPaths();

}  // namespace zephra::engine
