/*
 * Reads and writes, in the shown play's cues, where batter, runners and fielders end on the
 * current animation line. The accessors index by Line(), so a change of AnimPlayLine turns them
 * all to another line's ends.
 */
#pragma once

#include "game/parts/lines/play_cues.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/play_points.h"

// The ends of the shown line's markers as the play view keeps them: whole
// twips, 0 for no move.
namespace zephra::gamescreen::line_ends {

using play::Point;

inline int Line() { return Animation().AnimPlayLine; }
inline game::PlayLineCues& Cues() { return ShownPlay().Cues; }

// Marker codes both the plan and the moves of a base-play line test.
inline constexpr int kRunnersOnly = 13;
// On this code the step loop moves neither the batter nor the ball.
inline constexpr int kTrot = 199;

// Read afresh from the cues at each call, so it follows the current line.
inline int Code() { return Cues().PlayMarkerCode[Line()]; }
inline bool Bunt() { return ShownPlay().BuntOn; }

inline Point BatterEnd() {
  return {static_cast<double>(Cues().PlayBallLeft[Line()]), static_cast<double>(Cues().PlayBallTop[Line()])};
}
inline void SetBatterEnd(Point p) {
  Cues().PlayBallLeft[Line()] = play::Whole(p.Left);
  Cues().PlayBallTop[Line()] = play::Whole(p.Top);
}
inline bool BatterEndIs(Point p) {
  // Both sides are whole, so a point matches the end that SetBatterEnd stored from it.
  return Cues().PlayBallLeft[Line()] == play::Whole(p.Left) && Cues().PlayBallTop[Line()] == play::Whole(p.Top);
}
inline Point RunnerEnd(int i) {
  return {static_cast<double>(Cues().PlayPathLeft(Line(), i)), static_cast<double>(Cues().PlayPathTop(Line(), i))};
}
// Both coordinates must be above 0.
inline bool RunnerHasEnd(int i) { return Cues().PlayPathLeft(Line(), i) > 0 && Cues().PlayPathTop(Line(), i) > 0; }
inline void SetRunnerEnd(int i, Point p) {
  // Other numbers are ignored here, while RunnerEnd does not check its index.
  if (i < 1 || i > 3) return;
  Cues().PlayPathLeft(Line(), i) = play::Whole(p.Left);
  Cues().PlayPathTop(Line(), i) = play::Whole(p.Top);
}
inline Point FielderEnd(int p) {
  return {static_cast<double>(Cues().PlayThrowLeft(Line(), p)), static_cast<double>(Cues().PlayThrowTop(Line(), p))};
}
inline void SetFielderEnd(int p, Point q) {
  if (p < 1 || p > 9) return;
  Cues().PlayThrowLeft(Line(), p) = play::Whole(q.Left);
  Cues().PlayThrowTop(Line(), p) = play::Whole(q.Top);
}

}  // namespace zephra::gamescreen::line_ends
