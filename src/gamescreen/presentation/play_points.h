#pragma once

#include <algorithm>
#include <initializer_list>

#include "game/helpers/marker_spots.h"
#include "game/parts/codes.h"
#include "gamescreen/field/drawing_state.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

// The points and small tests the batted-ball animation works with: the bases,
// the field and fence spots, blends of two points, and result lists.
namespace zephra::gamescreen::play {

struct Point {
  double Left = 0;
  double Top = 0;
};

// Base 1..3, or 4 for home plate.
inline Point Base(int k) {
  const game::MarkerSpotTable& s = game::MarkerSpots();
  return {static_cast<double>(s.MarkerSpotLeft[k]), static_cast<double>(s.MarkerSpotTop[k])};
}
// A fielder's spot (1..9) or a location area's (30 .. 90).
inline Point Spot(int code) {
  if (code < 1 || code > 90) return {};
  const DrawingState& d = Drawing();
  return {static_cast<double>(d.LocationSpotLeft[code]), static_cast<double>(d.LocationSpotTop[code])};
}
inline Point FenceFoot(int area) {
  if (area < 1 || area > 90) return {};
  const DrawingState& d = Drawing();
  return {static_cast<double>(d.FenceBottomLeft[area]), static_cast<double>(d.FenceBottomTop[area])};
}
inline double FenceTopTop(int area) { return area >= 1 && area <= 90 ? Drawing().FenceTopTop[area] : 0; }
inline Point Stand(int k) {
  const DrawingState& d = Drawing();
  return {static_cast<double>(d.StandsSpotLeft[k]), static_cast<double>(d.StandsSpotTop[k])};
}

// a x p + b x q, coordinate by coordinate.
inline Point Blend(double a, Point p, double b, Point q) { return {a * p.Left + b * q.Left, a * p.Top + b * q.Top}; }

// The batter's box of the shown batter: 2 right-handed, else 1.
inline int BatterBoxShown() { return Drawing().BatterHand == 2 ? 2 : 1; }
// The "Player Photo" marker style.
inline bool PhotoIcons() { return store::Setup().ChalkboardSize == 2; }

inline int Whole(double value) { return static_cast<int>(store::RoundHalfEven(value)); }

inline bool Any(game::ResultCode code, std::initializer_list<game::ResultCode> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The grounder kinds the ball's hops and the forced runners go by.
inline bool GroundKind(game::ResultCode c) {
  using R = game::ResultCode;
  return Any(c, {R::GroundBall, R::GroundBallError, R::BangBang, R::BangBangSafe, R::GoodBunt, R::BadBunt,
                 R::OddBasesEmptyOut, R::RundownGroundBall});
}
inline bool BangKind(game::ResultCode c) {
  return c == game::ResultCode::BangBang || c == game::ResultCode::BangBangSafe;
}
// The results whose ball goes nowhere the batter hit it.
inline bool LooseBallKind(game::ResultCode c) {
  using R = game::ResultCode;
  return Any(c, {R::WildPitch, R::PassedBall, R::Balk, R::BallWildPitch, R::BallPassedBall});
}

}  // namespace zephra::gamescreen::play
