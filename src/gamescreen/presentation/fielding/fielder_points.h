#pragma once

#include <algorithm>

#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/play_points.h"

// The small reads and writes the fielder rules share: a fielder's end
// point, the landing point and the units.
namespace zephra::gamescreen::fielding {

using play::Base;
using play::Point;
using play::Spot;

inline bool IsPosition(int p) { return p >= 1 && p <= 9; }
inline Point End(int p) {
  if (!IsPosition(p)) return {};
  const AnimationState& a = Animation();
  return {a.FielderMarkerLeft[p], a.FielderMarkerTop[p]};
}
inline void SetEnd(int p, Point q) {
  if (!IsPosition(p)) return;
  Animation().FielderMarkerLeft[p] = q.Left;
  Animation().FielderMarkerTop[p] = q.Top;
}
inline void SetEndLeft(int p, double left) {
  if (IsPosition(p)) Animation().FielderMarkerLeft[p] = left;
}
inline void SetEndTop(int p, double top) {
  if (IsPosition(p)) Animation().FielderMarkerTop[p] = top;
}
inline Point Landing() { return {Animation().BallTargetLeft, Animation().BallTargetTop}; }
inline double U() { return Animation().DisplayValue; }
inline double SX() { return Animation().FieldScaleWidth; }
inline double SY() { return Animation().FieldScaleHeight; }
inline Point Raised(Point p, double by) { return {p.Left, p.Top - by}; }
// R(n) - R(n), the two draws left to right.
inline int Spread(int n) {
  const int first = R(n);
  return first - R(n);
}

}  // namespace zephra::gamescreen::fielding
