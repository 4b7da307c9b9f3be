/*
 * Computes where a batted ball ends up by mixing the hit's spot with the fielder's own, spreading
 * the result at random and then pushing it by result, depth and foul. Both target methods share
 * the helpers for the mix and read `DisplayValue` as their unit of distance, so it must be set
 * first. Later rules overwrite or limit earlier ones, which makes their order part of the outcome.
 * Results go to the shared animation state, and a few spots in the drawing state are refreshed on
 * the way.
 */
#include "gamescreen/presentation/ball_targets.h"

#include <algorithm>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"
#include "store/basics/numbers.h"

namespace zephra::gamescreen {

namespace {

using game::ResultCode;

// Guards the spot tables: a code outside 1 to 90 reads as spot 0 instead of indexing them.
bool IsArea(int code) { return code >= 1 && code <= 90; }
int SpotLeft(int code) { return IsArea(code) ? Drawing().LocationSpotLeft[code] : 0; }
int SpotTop(int code) { return IsArea(code) ? Drawing().LocationSpotTop[code] : 0; }

double ParkWidth() { return GameScreen().Get("ParkImage").Rect.Width; }

bool Any(ResultCode code, std::initializer_list<ResultCode> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A ball hit right at the fielder may go to either side of him.
double ToOneSide(double left, int value, double d) {
  // A higher fielding value passes the test more often. The second push keeps the first one's
  // sign, so the ball ends less than 3 `d` from where it started.
  const bool chance = Chance(2);
  if (!(chance && value >= R(10))) return left;
  const double sign = R(2) == 1 ? 1 : -1;
  left += sign * 2 * d * Rnd();
  const bool further = Chance(2);
  if (further && value >= R(5) + 5) left += sign * d * Rnd();
  return left;
}

// A weaker fielder lets the ball come nearer the hit's spot.
double TowardHit(double left, int value, int fielder, int location) {
  // A low fielding value passes more often. The point passed in is then dropped, with its spread,
  // for one 50 to 70 percent of the way to the hit's spot: from 1000 toward 2000 with `r` 0.6
  // gives 1600.
  const bool chance = Chance(2);
  if (!(chance && value <= R(9))) return left;
  const double r = 0.5 + 0.2 * Rnd();
  return (1 - r) * SpotLeft(fielder) + r * SpotLeft(location);
}

// The base point between the hit's spot and the fielder's, spread.
double BasePoint(double share, int value, int fielder, int location, double d) {
  // A share of 1 is the hit's spot and 0 the fielder's. The second spread is likelier for a high
  // fielding value.
  double left = share * SpotLeft(location) + (1 - share) * SpotLeft(fielder) + Jitter(0.3 * d);
  const bool chance = Chance(3);
  if (chance && value >= R(9)) left += Jitter(0.3 * d);
  return left;
}

// `None` tells the caller to keep the path already set, as for a single, which may fly or bounce.
BallPath PathOf(ResultCode code) {
  if (Any(code, {ResultCode::FlyOut, ResultCode::FlyOutError, ResultCode::PopOutError, ResultCode::PopOut,
                 ResultCode::LineOut})) {
    return BallPath::Air;
  }
  if (Any(code, {ResultCode::GroundBall, ResultCode::GroundBallError, ResultCode::BangBang, ResultCode::BangBangSafe,
                 ResultCode::GoodBunt, ResultCode::BadBunt, ResultCode::OddBasesEmptyOut,
                 ResultCode::RundownGroundBall})) {
    return BallPath::Ground;
  }
  return BallPath::None;
}

// A grounder to the corners is played off the line by depth.
double DepthShift(int fielder, game::BallDepth depth, double d) {
  // Both signs move the ball toward the middle of the infield: right for position 5, left for 3.
  // The shorter the hit, the larger the shift, from 1 to 2 units for `Short` down to 0.2 to 0.4
  // for `Long`; `LongPlus` gets none.
  if (fielder != 3 && fielder != 5) return 0;
  const double sign = fielder == 5 ? 1 : -1;
  switch (depth) {
    case game::BallDepth::Short: return sign * (1 + Rnd()) * d;
    case game::BallDepth::Medium: return sign * (0.5 + 0.5 * Rnd()) * d;
    case game::BallDepth::Long: return sign * (0.2 + 0.2 * Rnd()) * d;
    default: return 0;
  }
}

// A foul dropped by an infielder or the catcher lies toward the stands.
void DroppedFoul(int fielder, double& left, double& top) {
  const DrawingState& dr = Drawing();
  const bool full = Chance(3);
  // `q` is the fielder's share, so a small value lies near the stands. One draw in three uses the
  // full range; the others stay within 0.4 for the catcher and 0.5 for the rest.
  const double q = full ? Rnd() : Rnd() * (fielder == 2 ? 0.4 : 0.5);
  if (fielder == 2) {
    top = (1 - q) * dr.StandsSpotTop[2] + q * SpotTop(2);
  } else if (fielder == 3 || fielder == 4) {
    // Position 4 borrows the spot of 3, and 6 below borrows that of 5, then steps away from it by
    // fixed amounts.
    left = (1 - q) * dr.StandsSpotLeft[1] + q * SpotLeft(3);
    top += R(500);
    if (fielder == 4) {
      left += 300;
      top += 300;
    }
  } else if (fielder == 5 || fielder == 6) {
    left = (1 - q) * dr.StandsSpotLeft[3] + q * SpotLeft(5);
    top += R(500);
    if (fielder == 6) {
      top += 500;
      left -= 300;
    }
  }
}

// The outfielders who back up an infield pop-up.
void BackUpPopUp(int location, double d) {
  // Reads the stored ball target, so the caller must write that first. `place` moves a fielder
  // just 5 to 15 percent of the way to the ball.
  AnimationState& a = Animation();
  const double share = 0.85 + 0.1 * Rnd();
  const auto place = [&](int fielder) {
    a.FielderMarkerLeft[fielder] = share * SpotLeft(fielder) + (1 - share) * a.BallTargetLeft;
    a.FielderMarkerTop[fielder] = share * SpotTop(fielder) + (1 - share) * a.BallTargetTop;
  };
  if (location == 3 || location == 5) place(8);
  if (location == 64) {
    place(7);
    place(9);
  }
  int nearest = 0;
  if (location == 3 || location == 4 || location == 30 || location == 43) nearest = 9;
  if (location == 5 || location == 6 || location == 50 || location == 56) nearest = 7;
  if (location == 64) nearest = 8;
  if (nearest == 0) return;
  // The nearest outfielder comes in 23 to 45 percent of the way sideways, while his Top is lowered
  // by a part of `d` and does not follow the ball.
  const double x = 0.55 + 0.22 * Rnd();
  a.FielderMarkerLeft[nearest] = x * SpotLeft(nearest) + (1 - x) * a.BallTargetLeft;
  a.FielderMarkerTop[nearest] = SpotTop(nearest) + x * d;
}

}  // namespace

void FindHitFenceLine() {
  AnimationState& a = Animation();
  DrawingState& dr = Drawing();
  const int location = ShownPlay().HitLocation;
  const double d = a.DisplayValue;
  // One part line to three parts gap: feet at 800 on the line and 600 in the gap give 650.
  const auto blend = [&](int line, int gap) {
    const double foot = (dr.FenceBottomTop[line] + 3.0 * dr.FenceBottomTop[gap]) / 4;
    const double top = (dr.FenceTopTop[line] + 3.0 * dr.FenceTopTop[gap]) / 4;
    a.HitFenceBottomTop = foot;
    a.HitFenceTopTop = top;
    a.HitFenceLine = foot;
    dr.FenceBottomTop[location] = static_cast<int>(store::RoundHalfEven(top));
  };
  if (location == 7) {
    blend(70, 78);
  } else if (location == 9) {
    blend(90, 89);
  } else if (location == 8 || location == 70 || location == 78 || location == 89 || location == 90) {
    a.HitFenceBottomTop = dr.FenceBottomTop[location];
    a.HitFenceTopTop = dr.FenceTopTop[location];
    // Copied before the half-unit shift below, so `HitFenceLine` keeps the plain foot of the
    // fence.
    a.HitFenceLine = dr.FenceBottomTop[location];
  } else {
    a.HitFenceLine = 0;
  }
  a.HitFenceSpotTop = IsArea(location) ? dr.FenceBottomTop[location] : 0;
  a.HitFenceBottomTop -= 0.5 * d;
  a.HitFenceTopTop -= 0.5 * d;
}

void FindInfieldBallTarget() {
  AnimationState& a = Animation();
  DrawingState& dr = Drawing();
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const game::MarkerSpotTable& spots = game::MarkerSpots();
  const int f = v.FielderPosition;
  const int location = v.HitLocation;
  const int value = ShownFieldingValue(f);
  const double d = a.DisplayValue;
  const double w = ParkWidth();
  const ResultCode result = g.Play.Result;
  // Spot 64 gets its Top from the two middle infielders here, before `SpotTop(location)` is read
  // for the target.
  dr.LocationSpotTop[64] = static_cast<int>(store::RoundHalfEven((SpotTop(6) + SpotTop(4)) / 2.0));
  const double m3 = (spots.MarkerSpotTop[1] + spots.MarkerSpotTop[3]) / 2.0;
  const double m2 = (spots.MarkerSpotLeft[2] + spots.MarkerSpotLeft[4]) / 2.0;
  double left = BasePoint(0.75 + 0.25 * Rnd(), value, f, location, d);
  double top = SpotTop(location);
  if (location != 1 && location != 2) {
    left = location == f ? ToOneSide(left, value, d) : TowardHit(left, value, f, location);
  }
  const bool weak = v.HitDepth == game::BallDepth::Short && g.Play.WeakGrounderFlag == 1;
  // Keeps a ball at 30 at least 0.05 `d` to the left of its spot, and one at 50 the same distance
  // to the right; a weak short grounder goes 0.3 `d` further in. With the spot at 5000 and `d`
  // 100, the limit is 4995, or 4965 when weak.
  if (location == 30) left = std::min(left, SpotLeft(30) - 0.05 * d) - (weak ? 0.3 * d : 0);
  if (location == 50) left = std::max(left, SpotLeft(50) + 0.05 * d) + (weak ? 0.3 * d : 0);
  if (result == ResultCode::PopOut || v.AnimResultCode == ResultCode::PopOut) {
    top = SpotTop(location) + Jitter(2 * d);
    if (Chance(2)) {
      // The share reaches 1.1, so a pop-up may drop a little beyond the hit's spot as seen from
      // the fielder.
      const double r = 0.6 + 0.5 * Rnd();
      left = (1 - r) * SpotLeft(f) + r * SpotLeft(location);
    }
  }
  const BallPath path = PathOf(v.AnimResultCode);
  // Has to precede the depth shift, which is skipped for a ball that flies.
  if (path != BallPath::None) a.BallPathKind = path;
  if (a.BallPathKind != BallPath::Air && a.BallPathKind != BallPath::Mix) {
    left += DepthShift(f, v.HitDepth, d);
    if (top > m3 + d && left <= m2) left += d;
  }
  // Drops the mix made so far for the catcher; his own spread is added further down.
  if (f == 2) {
    left = SpotLeft(2);
    top = SpotTop(2);
  }
  // A liner stays close to the pitcher, within a spread of 0.02 of the park's width. Other balls
  // spread wider, and an unassisted play puts them 5 to 12 percent of the width to his right.
  if (location == 1 && !g.Play.Calls.BuntOn) {
    left = SpotLeft(1) + Jitter(0.02 * w);
    if (result != ResultCode::LineOut) {
      left = SpotLeft(1) + Jitter(0.12 * w);
      const bool chance = Chance(5);
      if (chance || g.Play.UnassistedFlag == 1) left = SpotLeft(1) + (0.05 + 0.07 * Rnd()) * w;
    }
  }
  // Replaces the point chosen above: 50 to 80 percent pitcher's spot, the rest marker spot 1.
  if (location == 1 && (result == ResultCode::BangBang || result == ResultCode::BangBangSafe)) {
    const double u = 0.5 + 0.3 * Rnd();
    left = u * SpotLeft(1) + (1 - u) * spots.MarkerSpotLeft[1];
  }
  if (result == ResultCode::GroundBallError && Chance(3)) left += Jitter(250, a.FieldScaleWidth);
  if (f == 2) {
    left += Jitter(1500, a.FieldScaleWidth);
    top += Jitter(500, a.FieldScaleHeight);
    if (g.Play.FoulErrorFlag == 1) top += R(1000) * a.FieldScaleHeight;
    if (top < dr.StandsSpotTop[2]) top = dr.StandsSpotTop[2] - R(300);
  }
  // Comes after the other rules because it overwrites the coordinate that runs toward the stands.
  if (g.Play.FoulErrorFlag == 1) DroppedFoul(f, left, top);
  a.BallTargetLeft = left;
  a.BallTargetTop = top;
  if (result == ResultCode::PopOut && f >= 1 && f <= 6) BackUpPopUp(location, d);
}

void FindOutfieldBallTarget() {
  AnimationState& a = Animation();
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const int f = v.FielderPosition;
  const int location = v.HitLocation;
  const int value = ShownFieldingValue(f);
  const double d = a.DisplayValue;
  const ResultCode result = g.Play.Result;
  double share = 0.75 + 0.25 * Rnd();
  if (Any(result, {ResultCode::FlyOut, ResultCode::FlyOutError, ResultCode::Double, ResultCode::Triple})) {
    // A shorter hit stays nearer the fielder's line: a share of 0.9 becomes 0.63 for `Medium` and
    // 0.27 for `Short`.
    if (v.HitDepthDetail == game::BallDepth::Medium) share *= 0.7;
    if (v.HitDepthDetail == game::BallDepth::Short) share *= 0.3;
  } else if (result == ResultCode::LineOut && v.LineOutVariantFlag == 1) {
    share *= 0.5;
  }
  double left = BasePoint(share, value, f, location, d);
  left = location == f ? ToOneSide(left, value, d) : TowardHit(left, value, f, location);
  // Positive `sign` steps move the corner outfielders' balls toward center, negative ones toward
  // the line. Both rules below can apply, as for a short double, and then they cancel out.
  const double sign = f == 7 ? 1 : -1;
  if (f == 7 || f == 9) {
    if (g.Play.NoDoublesPhraseFlag == 1 || result == ResultCode::Single || v.HitDepthDetail == game::BallDepth::Short) {
      left += sign * 3 * d;
    }
    if (g.Play.FlyDescribedFlag == 1 || Any(result, {ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun}) ||
        game::IsLong(v.HitDepthDetail)) {
      left -= sign * 3 * d;
    }
  }
  // Holds a ball at 70 or 90 in the outer half between the fielder's spot and the line's.
  if (location == 70) left = std::min(left, (SpotLeft(7) + SpotLeft(70)) / 2.0);
  if (location == 90) left = std::max(left, (SpotLeft(9) + SpotLeft(90)) / 2.0);
  left = std::max(left, 1.0);
  a.BallTargetTop += Jitter(250, a.FieldScaleHeight);
  // The foul shift follows the limits above, so it can carry the ball past them.
  if (v.FoulKind == game::FoulKind::Fly && location == 70) left -= 0.05 * ParkWidth();
  if (v.FoulKind == game::FoulKind::Fly && location == 90) left += 0.05 * ParkWidth();
  a.BallTargetLeft = left;
}

}  // namespace zephra::gamescreen
