/*
 * Works out where the batted ball of the shown play comes down, how high it arcs and whether it
 * goes by air, ground or both. `ChooseFlightKind` must run first: it turns the game's result into
 * the view's `AnimResultCode`, by which `SetBallFlight` picks one routine for the hit. That
 * routine writes the target and arc into `Animation()` and notes the points it passes through in
 * `Landings()`. The remaining functions then adjust or copy that same target, so they belong after
 * `SetBallFlight`. The game's own state is read but not written here.
 */
#include "gamescreen/presentation/ball_flight.h"

#include <algorithm>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/ball_targets.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/fielding/fielder_ends.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/markers/runner_end_points.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::gamescreen {

namespace {

using game::BallDepth;
using game::BattedBall;
using game::DoubleKind;
using game::ResultCode;
using play::Base;
using play::FenceFoot;
using play::FenceTopTop;
using play::Point;
using play::Spot;
using play::Stand;

double U() { return Animation().DisplayValue; }
double SX() { return Animation().FieldScaleWidth; }
double SY() { return Animation().FieldScaleHeight; }
// R(U), the unit taken as a 16-bit whole number.
int RU() { return R(std::clamp(play::Whole(U()), 0, 32767)); }

// `Left` and `Top` return references, so assigning to them writes the shared target directly.
// `Top` grows toward home plate: subtracting from it sends the ball deeper, adding brings it
// nearer home.
double& Left() { return Animation().BallTargetLeft; }
double& Top() { return Animation().BallTargetTop; }
void Land(Point p) {
  Left() = p.Left;
  Top() = p.Top;
}
Point Here() { return {Left(), Top()}; }

bool LongPlus(BallDepth d) { return d == BallDepth::LongPlus || d == BallDepth::LongPlusPlus; }

double ParkWidth() { return GameScreen().Get("ParkImage").Rect.Width; }

void FieldedBy(int position) {
  if (position <= 6) {
    FindInfieldBallTarget();
  } else {
    FindOutfieldBallTarget();
  }
}

// The steps build on one another: a target at the fielder, then the bunt and `FieldedBy` changes,
// then the marks, then the fouls. `PopUpCatch` and `PopUpConverge` are noted before the foul
// moves, so they keep the point near the fielder even when the ball ends in the stands.
void PopUp() {
  AnimationState& a = Animation();
  PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  const ResultCode r = g.Play.Result;
  const int fp = v.FielderPosition;
  a.BallArcHeight = -(4500 + R(1000)) * SY();
  if (g.Play.PlayEventFlagA == 1) a.BallArcHeight *= 1.1;
  Land(Spot(fp));
  if (g.Play.Continuation == game::ContinuationCode::FlyOutContinue) Top() -= (R(300) + 500) * SY();
  if (v.BuntPoppedUp) {
    a.BallArcHeight = -(R(200) + 200) * SY();
    Land(play::Blend(0.3, Spot(fp), 0.7, Base(4)));
  }
  FieldedBy(fp);
  if (g.Play.PopUpCode > 0) Top() -= 500;
  Landings().PopUpCatch = Here();
  // A pop that falls for a hit must miss its fielder: it drops deeper than an infielder and
  // shallower than an outfielder. `PopUpCatch` was noted before this move and `PopUpConverge`
  // comes after it, so the two differ here.
  if (r == ResultCode::Single && g.Play.BattedBallType == BattedBall::Pop) {
    const double shift = 500 * SY();
    Top() = fp < 7 ? Top() - shift - R(400) : Top() + shift + R(400);
  }
  Landings().PopUpConverge = Here();
  const bool foulish = r == ResultCode::Foul || r == ResultCode::CatcherDinged;
  if (foulish && v.FoulKind == game::FoulKind::Tip) {
    a.BallArcHeight = -R(200) * SY();
    Land({Spot(2).Left, Stand(2).Top + R(1000)});
    if (r == ResultCode::CatcherDinged) Top() = Spot(2).Top + GameScreen().Get(FielderMarker(2).Picture).Rect.Height;
  }
  if (r != ResultCode::Foul) return;
  // A foul tip comes through here as well, since `ChooseFlightKind` gives it fielder 2; the low
  // arc set above is kept. Fielders 1, 7, 8 and 9 match no branch and keep the target they have.
  if (fp == 2) {
    Left() = Spot(2).Left + R(200) - R(200);
    const int hand = Drawing().BatterHand;
    if (Chance(3) && hand == 1) Left() -= R(500);
    if (Chance(3) && hand == 2) Left() += R(500);
    if (!v.BuntOn) Top() = Stand(2).Top + 500 + R(1500);
  } else if (fp == 3 || fp == 4) {
    const double left = Stand(1).Left + (R(1500) + 400) * SX();
    Land({left, Stand(1).Top + R(500)});
  } else if (fp == 5 || fp == 6) {
    const double left = Stand(3).Left - (R(1500) + 400) * SX();
    Land({left, Stand(3).Top + R(500)});
  }
}

// A pair of the area where a hit is run down and the fielder who gets there; the callers store it
// in `AnimLocation` and `AnimFielder`.
struct Chase {
  int Location;
  int Fielder;
};

// Where a double or triple is run down, and by whom.
Chase ExtraBaseChase(int hl, int fp) {
  // Infield locations are carried on to an outfield area: 56 gives area 7 with fielder 7, while 43
  // draws between areas 9 and 89 but sends fielder 9 either way. A location not listed keeps the
  // area and fielder already in `Animation()`.
  switch (hl) {
    case 7: case 8: case 9: case 78: case 89: return {hl, fp};
    case 50: case 70: return {70, 7};
    case 5: case 56: return {7, 7};
    case 6: return {78, 7};
    case 64: return {8, 8};
    case 4: return {89, 8};
    case 43: case 1: case 2: return {Chance(2) ? 9 : 89, 9};
    case 3: return {9, 9};
    case 30: case 90: return {90, 9};
    default: return {Animation().AnimLocation, Animation().AnimFielder};
  }
}

// `hl` is where the ball was hit and `al` the area where it is run down. The target starts halfway
// between the fielder and that area, is refined by the kind of double, and is last held against
// the fence, so the order of the steps decides which rule wins.
void LineDriveExtraBases(DoubleKind kind, int hl, int fp) {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const int al = a.AnimLocation;
  const bool rule = kind == DoubleKind::GroundRuleInterference;
  a.BallArcHeight = -(500 + R(500)) * SY();
  Land({(Spot(fp).Left + Spot(al).Left) / 2, (Spot(fp).Top + Spot(al).Top) / 2 - 150 * SY()});
  if (rule && fp == 7) Land({FenceFoot(70).Left - 1500 * SX(), FenceFoot(70).Top + 500 * SY()});
  if (rule && fp == 9) Land({FenceFoot(90).Left + 1500 * SX(), FenceFoot(90).Top + 500 * SY()});
  if (hl == al && !rule) Left() = Spot(al).Left;
  if (kind == DoubleKind::LineDrive || rule) {
    if (al == 70) {
      Top() -= 700 * SY();
      Left() -= 850 * SX();
    } else if (al == 90) {
      Top() -= 800 * SY();
      Left() += 850 * SX();
    }
  }
  if (fp > 6 && (kind == DoubleKind::Hustle || kind == DoubleKind::InfieldCollision)) {
    FindOutfieldBallTarget();
    if (al == 70 || al == 90) {
      // Moves the ball inward from the corner: to the right from area 70, to the left from area
      // 90.
      const double shift = (R(200) + 200 + 2.5 * U()) * SX();
      Left() += al == 70 ? shift : -shift;
    }
  }
  if (fp >= 7 && (kind == DoubleKind::LineDrive || rule)) {
    if (hl == 70 || hl == 50) {
      Left() += 2 * U();
    } else if (hl == 90 || hl == 30) {
      Left() -= 2 * U();
    } else {
      // The draws are taken in separate statements because C++ does not fix the order in which the
      // operands of a sum are evaluated; the order in which the draws are used thus stays the
      // same. Two are added and two subtracted, so the ball may shift to either side.
      const int a1 = RU();
      const int a2 = RU();
      const int a3 = RU();
      Left() += a1 - a2 + a3 - RU();
    }
    if (hl == 50) {
      const double left = FenceFoot(70).Left + U() + RU();
      Land({left, FenceTopTop(70)});
    } else if (hl == 30) {
      const double left = FenceFoot(90).Left - U() - RU();
      Land({left, FenceTopTop(90)});
    } else {
      // Locations 7 and 9 borrow the fence foot of 78 and 89; other locations use their own.
      Top() = FenceFoot(hl == 7 ? 78 : hl == 9 ? 89 : hl).Top;
    }
  }
  a.BallPathKind = BallPath::Mix;
  // Noted before the fence limits below, so the mark can lie deeper than the final target.
  Landings().ExtraBaseBeforeFence = Here();
  FindHitFenceLine();
  // A smaller `Top` is deeper, so this stops a ball that would land beyond the foot of the fence.
  // The ground-rule interference kind is left out, and a ball down the line is put at the fence
  // foot afterwards whatever its kind.
  if ((kind == DoubleKind::LineDrive || kind == DoubleKind::Hustle) && Top() < a.HitFenceBottomTop) {
    Top() = a.HitFenceBottomTop;
  }
  if (v.BallDownTheLine == 1) Top() = a.HitFenceBottomTop;
}

// The area and fielder are stored before `RunDownExtraBaseHit` is called, and `fp` is read again
// after it, because `v` refers to the live view and that call may have changed it. Flies and
// grounders are finished here; the other kinds go to `LineDriveExtraBases`.
void ExtraBaseHit() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const int hl = v.HitLocation;
  const Chase chase = ExtraBaseChase(hl, v.FielderPosition);
  a.AnimLocation = chase.Location;
  a.AnimFielder = chase.Fielder;
  RunDownExtraBaseHit();
  const int fp = v.FielderPosition;
  const DoubleKind kind = v.Double;
  if (kind == DoubleKind::Fly || kind == DoubleKind::GroundRuleFly) {
    FindOutfieldBallTarget();
    if (hl == 70) Left() += U();
    if (hl == 90) Left() -= U();
    if (hl != 70) Left() += R(200);
    if (hl != 90) Left() -= R(200);
    const int w = play::Whole(0.02 * ParkWidth());
    if (hl != 70 && hl != 90) {
      const int w1 = R(w);
      Left() += w1 - R(w);
      const int s1 = R(400);
      Left() += (s1 - R(400)) * SX();
    }
    Top() = Spot(hl).Top + 200 * SY();
    // A fly double ends at the top of the fence, while a ground-rule fly keeps the landing point
    // 200 scaled units nearer home than the location's spot.
    if (kind == DoubleKind::Fly) {
      FindHitFenceLine();
      Top() = a.HitFenceTopTop;
    }
    a.BallArcHeight = -(3500 + R(750)) * SY();
    a.BallPathKind = BallPath::Air;
  } else if (kind == DoubleKind::Ground) {
    a.BallArcHeight = -(150 + R(100)) * SY();
    Land(Spot(a.AnimLocation));
    a.BallPathKind = BallPath::Ground;
  } else {
    LineDriveExtraBases(kind, hl, fp);
  }
}

// Maps the outfield location to one of five wall distances, so the corner 70 shares the first with
// 7 and the corner 90 the fifth with 9. An unknown park or another location gives 0, which makes
// `HomeRun` count the whole hit distance as clearance.
int WallDistanceFor(int hl) {
  const store::ParkTables& parks = store::Ballparks();
  const int park = parks.CurrentPark;
  if (!parks.Parks.Contains(park)) return 0;
  int wall = 0;
  switch (hl) {
    case 7: case 70: wall = 1; break;
    case 78: wall = 2; break;
    case 8: wall = 3; break;
    case 89: wall = 4; break;
    case 9: case 90: wall = 5; break;
    default: return 0;
  }
  return parks.Parks[park].WallDistances[wall];
}

void HomeRun() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const int hl = v.HitLocation;
  FindOutfieldBallTarget();
  Left() = Spot(hl).Left;
  if (hl == 70 || hl == 78 || hl == 8 || hl == 89 || hl == 90) {
    Top() = FenceTopTop(hl);
    a.HitFenceSpotTop = FenceFoot(hl).Top;
  } else if (hl == 7 || hl == 9) {
    const int corner = hl == 7 ? 70 : 90;
    // Weights the fence one part corner to two parts 78, as 7 and 9 lie between the fence points.
    // With a corner top of 1200 and a 78 top of 600 the result is (1200 + 2 x 600) / 3 = 800.
    Top() = (FenceTopTop(corner) + 2 * FenceTopTop(78)) / 3;
    a.HitFenceSpotTop = (FenceFoot(corner).Top + 2 * FenceFoot(78).Top) / 3;
  }
  // What the ball has left after reaching the wall carries it deeper at 15 units a step. A hit
  // distance of 420 against a wall of 370 leaves 50, which moves `Top` by 750; a negative
  // clearance would move it back toward home.
  Landings().WallClearance = game::Game().Scoring.HitDistance - WallDistanceFor(hl);
  Top() -= 15.0 * Landings().WallClearance;
  Top() -= U();
  if (hl == 7 || hl == 9 || hl == 78 || hl == 89) Top() -= U() * (1 + Rnd());
  a.BallArcHeight = -(3000 + R(1000)) * SY();
  if (Chance(3)) {
    const int r = R(350);
    a.BallArcHeight = a.BallArcHeight - 500 - r;
  }
  if (LongPlus(v.HitDepthDetail)) a.BallArcHeight -= (500 + R(500)) * SY();
  a.BallPathKind = BallPath::Air;
}

// Like `ExtraBaseChase` but not the same: 56 goes to area 78 instead of 7, and 1 and 2 have no
// entry, so they keep the area and fielder already held. The first test also covers 70, 78, 89 and
// 90.
Chase SingleChase(int hl, int fp) {
  if (hl == 7 || hl == 8 || hl == 9 || hl >= 70) return {hl, fp};
  switch (hl) {
    case 50: return {70, 7};
    case 5: return {7, 7};
    case 56: case 6: return {78, 7};
    case 64: return {8, 8};
    case 4: return {89, 8};
    case 43: return {Chance(2) ? 9 : 89, 9};
    case 3: return {9, 9};
    case 30: return {90, 9};
    default: return {Animation().AnimLocation, Animation().AnimFielder};
  }
}

void SingleGrounder(int hl, const PlayView& v) {
  AnimationState& a = Animation();
  const int al = a.AnimLocation;
  a.BallArcHeight = -150 * SY();
  // `d` says how far in front of the area's spot the grounder is picked up, in fifths of the unit.
  // A short hit with `Rnd()` at 0.5 has d = 1.75, so with a unit of 100 it stops 35 nearer home
  // than the spot.
  double d = 0;
  switch (v.HitDepth) {
    case BallDepth::Short: d = 1.5 + 0.5 * Rnd(); break;
    case BallDepth::Long: d = 1 + 0.4 * Rnd(); break;
    case BallDepth::LongPlus: d = 1 + 0.1 * Rnd(); break;
    default: d = 1.2 + 0.3 * Rnd(); break;
  }
  Land({Spot(al).Left, Spot(al).Top + d * 0.2 * U()});
  a.BallPathKind = BallPath::Ground;
  // For 56 the `SingleGrounderLeft` mark is taken before the last shift of two units, so mark and
  // target differ; for the other locations the mark equals the final `Left`.
  if (hl == 56) {
    Left() = (Spot(56).Left + Spot(al).Left) / 2;
    Landings().SingleGrounderLeft = Left();
    Left() -= 2 * U();
  } else if (hl == 64) {
    const int r = RU();
    Left() = Spot(64).Left + r - RU();
  } else if (hl == 43) {
    Left() = (Spot(43).Left + Spot(al).Left) / 2;
    if (Drawing().BatterHand == 1) Left() += 2.5 * U();
  }
  if (hl != 56) Landings().SingleGrounderLeft = Left();
}

void Single() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const int hl = v.HitLocation;
  const int fp = v.FielderPosition;
  const Chase chase = SingleChase(hl, fp);
  a.AnimLocation = chase.Location;
  a.AnimFielder = v.BuntOn ? fp : chase.Fielder;
  const int al = a.AnimLocation;
  switch (game::Game().Play.BattedBallType) {
    case BattedBall::Bloop:
      a.BallArcHeight = -(650 + R(200)) * SY();
      Land({Spot(al).Left + 100 * SX(), Spot(al).Top + 50 * SY()});
      a.BallPathKind = BallPath::Mix;
      break;
    case BattedBall::Liner:
      a.BallArcHeight = -(400 + R(150)) * SY();
      if (fp > 6) a.BallArcHeight -= (150 - R(100)) * SY();
      if (fp > 6 && v.LineOutVariantFlag == 1) a.BallArcHeight -= (150 - R(100)) * SY();
      Land({Spot(al).Left + 100, Spot(al).Top + 50 * SY()});
      a.BallPathKind = BallPath::Mix;
      break;
    case BattedBall::Grounder:
    case BattedBall::HighHop:
    case BattedBall::GrounderThrowRare: SingleGrounder(hl, v); break;
    case BattedBall::Pop:
      a.BallArcHeight = -4000 * SY();
      a.BallPathKind = BallPath::Air;
      break;
    // Leaves arc, path and target as they stand in `Animation()`; the sideways shift below still
    // applies.
    default: break;
  }
  const double w = 0.01 * ParkWidth();
  // In the gaps 78 and 89 the ball is moved toward the side of the fielder who chases it, further
  // for a lower fielding value. With a park 8000 wide, w is 80, so a value of 6 gives 4 x 5 x 80 /
  // 8 = 200 and a value of 10 gives no shift.
  const double shift = (10 - ShownFieldingValue(a.AnimFielder)) * 5 * w / 8;
  if (al == 78 && a.AnimFielder == 7) Left() -= shift;
  if (al == 78 && a.AnimFielder == 8) Left() += shift;
  if (al == 89 && a.AnimFielder == 8) Left() -= shift;
  if (al == 89 && a.AnimFielder == 9) Left() += shift;
}

void LineDrive() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  EndLineOutRunners();
  a.BallArcHeight = -(300 + R(150)) * SY();
  if (fp > 6) a.BallArcHeight -= (100 - R(100)) * SY();
  if (v.LineOutVariantFlag == 1) a.BallArcHeight -= (R(200) + 200) * SY();
  Land(Spot(fp));
  FieldedBy(fp);
  if (hl == 30 || hl == 50 || hl == 70 || hl == 90) Top() += (R(100) + 100) * SY();
  if (g.Play.NoDoublesPhraseFlag == 1) Top() += U() * (0.2 + 0.8 * Rnd());
  // Holds the liner on the near side of the fence line; a line of 0 or less sets no limit.
  if (a.HitFenceLine > 0 && Top() < a.HitFenceLine) Top() = a.HitFenceLine;
  // Taken before the foul and outfield moves below, so it can differ from the final target.
  Landings().LinerCatch = Here();
  if (g.Play.Result == ResultCode::Foul) {
    const auto spread = [] {
      const int r = R(500);
      return r - R(500);
    };
    if (fp == 3 || fp == 4) {
      const double left = Stand(1).Left + 400 + R(1500);
      // The height is one third of the way from stand 9 to stand 1, give or take the spread; the
      // other side does the same with stands 7 and 3.
      Land({left, (Stand(1).Top + 2 * Stand(9).Top) / 3 + spread()});
    } else if (fp == 5 || fp == 6) {
      const double left = Stand(3).Left - 400 - R(1500);
      Land({left, (Stand(3).Top + 2 * Stand(7).Top) / 3 + spread()});
    } else if (fp == 7) {
      const double left = Stand(7).Left - 400 - R(1500);
      Land({left, Stand(7).Top + spread()});
    } else if (fp == 9) {
      const double left = Stand(9).Left + 400 + R(1500);
      Land({left, Stand(9).Top + spread()});
    }
  }
  if (fp > 6) {
    // The first test keeps the ball at least a fifth of a unit in front of the outfielder, the
    // second at least half a unit behind him. When both flags are set the second wins, as it runs
    // last.
    if (g.Play.NoDoublesPhraseFlag == 1) Top() = std::max(Top(), Spot(fp).Top + 0.2 * U());
    if (g.Play.FlyDescribedFlag == 1) Top() = std::min(Top(), Spot(fp).Top - 0.5 * U());
  }
}

// Where a bunt stops along the line from home, by how it was laid down.
void BuntDepth(ResultCode r, int fp) {
  // `p` is the share of the way from home to the pitcher's spot. With home at 8000, the pitcher at
  // 6000 and p = 0.25 the ball stops at 0.75 x 8000 + 0.25 x 6000 = 7500. Later tests replace
  // earlier ones, so a ball for the catcher gets the shortest range whatever the result.
  double p = 0.2 + 0.3 * Rnd();
  if (r == ResultCode::BadBunt) {
    p = 0.2 + 0.2 * Rnd();
    if (Chance(3)) p = 0.5 + 0.3 * Rnd();
  }
  if (r == ResultCode::GoodBunt || r == ResultCode::Single) {
    p = 0.4 + 0.3 * Rnd();
    if (fp == 1) p = 0.2 + 0.3 * Rnd();
  }
  if (fp == 2) p = 0.15 + 0.15 * Rnd();
  Top() = (1 - p) * Base(4).Top + p * Spot(1).Top;
}

// Gives the bunt's `Left`, but for 3, 30, 5 and 50 it also moves `Top` one unit away from home. It
// therefore has to run after `BuntDepth`, which sets `Top` outright and would wipe that move out.
double BuntLeft(int hl) {
  const auto spread = [] {
    const int r = R(50);
    return r - R(50);
  };
  switch (hl) {
    case 3: case 30:
      Top() -= U();
      return 0.25 * Base(1).Left + 0.75 * Base(2).Left - 2.5 * U();
    case 5: case 50:
      Top() -= U();
      return 0.25 * Base(3).Left + 0.75 * Base(2).Left + 2.5 * U();
    case 1: case 2: case 64: return (Spot(1).Left + Spot(2).Left) / 2 + spread() + 100;
    case 56: case 6: return (Base(3).Left + Base(2).Left) / 2 + spread() + 200;
    default: return (Base(1).Left + Base(2).Left) / 2 + spread() - 200;
  }
}

// A chain of rules in which later ones overwrite earlier ones: the plain grounder first, then
// infield chances, bunts, the fence limit, errors, fouls and a hit runner, and at the end the ball
// off third base. Moving a step changes which rule wins. The foul tests read the game's result, as
// the view's code has already become a ground ball.
void GroundBall() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  const ResultCode r = g.Play.Result;
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const bool bunt = v.BuntOn;
  a.BallArcHeight = -(250 + R(50)) * SY();
  const bool highHop = r == ResultCode::Single && g.Play.BattedBallType == BattedBall::HighHop;
  if (highHop || v.HardHopperFlag == 1) a.BallArcHeight -= (R(100) + 100) * SY();
  const int s1 = R(150);
  Left() = Spot(hl).Left + (s1 - R(150)) * SX();
  if (hl == 64 && fp == 4) Left() += 450;
  FindInfieldBallTarget();
  if (hl == 2 && fp == 2) Top() = Base(4).Top;
  // The ball is met a third of the way in from the fielder toward the catcher's spot: with tops of
  // 3000 and 6000 it lies at 4000 before the spread. Fielders 3 and 5 also come a third of the way
  // across toward the pitcher.
  if (g.Play.ChanceResult == ResultCode::InfieldChance && fp > 2) {
    const int t1 = R(150);
    Top() = (2 * Spot(fp).Top + Spot(2).Top) / 3 + (t1 - R(150)) * SY();
    if (fp == 3 || fp == 5) {
      const int l1 = R(150);
      Left() = (2 * Spot(fp).Left + Spot(1).Left) / 3 + (l1 - R(150)) * SX();
    }
  }
  if (!bunt && (hl == 30 || hl == 50)) Top() += 400 * SY();
  if (r == ResultCode::Foul || r == ResultCode::CatcherDinged) Top() = Base(1).Top + 200;
  const bool buntSingle = bunt && r == ResultCode::Single;
  if (bunt) BuntDepth(r, fp);
  if (r == ResultCode::GoodBunt || r == ResultCode::BadBunt || buntSingle) Left() = BuntLeft(hl);
  // Replaces the depth `BuntDepth` has just set: a fouled bunt stays about a fifth of the way from
  // the catcher's spot to the pitcher's, and lies four fifths of the way from home's `Left` to
  // that of third or first base.
  if (bunt && (r == ResultCode::Foul || r == ResultCode::Strikeout)) {
    const int t1 = R(100);
    Top() = (Spot(1).Top + 4 * Spot(2).Top) / 5 + t1 - R(100);
    const int side = g.Play.Foul.BuntTowardThird ? 3 : 1;
    Left() = 0.2 * Base(4).Left + 0.8 * Base(side).Left;
  }
  if (a.HitFenceLine > 0 && Top() < a.HitFenceLine) Top() = a.HitFenceLine;
  // This mark is taken before the small sideways spread of a bunt, and `BuntFielded` after it.
  // Both come before the error, foul and hit-runner moves, so they keep the fielding point when
  // the ball itself goes on.
  Landings().GrounderFielded = Here();
  if (bunt && r != ResultCode::Foul && r != ResultCode::Single) {
    const int l1 = R(150);
    Left() += l1 - R(150);
  }
  Landings().BuntFielded = Here();
  if (v.AnimResultCode == ResultCode::GroundBallError && g.Play.BootFlag != 1) {
    // On an error the ball runs on past the fielder by a share of a marker's height. With `SX()`
    // at 1, a height of 600 and `Rnd()` at 0.5, d is 600 x 0.6 = 360, and for fielder 3 the ball
    // also goes 1.7 x 360 = 612 to the right. A `BootFlag` of 1 skips this and the ball stays
    // where it was met.
    double d = SX() * GameScreen().Get(FielderMarker(1).Frame).Rect.Height * (0.35 + 0.5 * Rnd());
    if (g.Scoring.ThrowPulledFlag == 2) d *= 1.2;
    Top() -= d;
    if (fp == 5 || fp == 6) Left() -= d;
    if (fp == 3) Left() += 1.7 * d;
    if (fp == 4) Left() += d;
  }
  if (r == ResultCode::Foul && !bunt) {
    if (fp == 5) Left() -= 1200 * SX() + R(600);
    if (fp == 3) Left() += 1200 * SX() + R(600);
  }
  const int runnerBase = g.Play.GroundBall.HitRunnerBase;
  // The ball stops between the runner's base and the next one; the limit of 3 keeps the next base
  // at 4, home, at most.
  if (r == ResultCode::HitRunner && runnerBase >= 1 && runnerBase <= 3) {
    Land(play::Blend(0.5, Base(runnerBase), 0.5, Base(runnerBase + 1)));
  }
  if (v.GrounderAtThirdBag == 1) Land(Base(3));
}

// The fence foot in the ball's direction; the corners' neighbours blended.
double FenceFootTopToward(int hl) {
  if (hl == 7) return (FenceFoot(70).Top + FenceFoot(78).Top) / 2;
  if (hl == 9) return (FenceFoot(90).Top + FenceFoot(78).Top) / 2;
  return FenceFoot(hl).Top;
}

// A catch at the wall: the fence foot of the hit's area, `below` under it.
void CatchAtTheWall(int hl, double below) {
  const Point foot = FenceFoot(hl);
  // A fence foot with a coordinate under 1 is not used, and the target stays as it was.
  if (foot.Left >= 1 && foot.Top >= 1) Land({foot.Left, foot.Top + below});
}

// Sets a depth by `HitDepthDetail`, then corrects it for the wall, a foul, the edge of the infield
// and the described kind of fly, in that order. The marks record which corrections moved the ball,
// so a new step should be placed with care for what has been noted before it.
void FlyOut() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  const ResultCode r = g.Play.Result;
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const BallDepth depth = v.HitDepthDetail;
  a.BallArcHeight = -(3000 + R(700)) * SY();
  if (g.Play.FlyPhraseFlag == 1) a.BallArcHeight *= 1.1 + 0.3 * Rnd();
  const int l1 = R(200);
  Left() = Spot(fp).Left + (l1 - R(200)) * SX();
  const bool wallChance = LongPlus(depth) || g.Play.CatchPhraseFlag == 1 || g.Play.WallCatchChance == 1;
  if (r != ResultCode::HomeRun && wallChance) CatchAtTheWall(hl, 0.6 * U() * SY());
  FindOutfieldBallTarget();
  switch (depth) {
    case BallDepth::Short: Top() = Spot(fp).Top + U() * (0.5 + 0.5 * Rnd()); break;
    case BallDepth::Medium: {
      const double first = U() * Rnd();
      Top() = Spot(fp).Top + first - U() * Rnd();
      break;
    }
    case BallDepth::Long:
      a.BallArcHeight -= (R(500) + 400) * SY();
      Top() = Spot(fp).Top - U() * (0.5 + 0.5 * Rnd());
      break;
    // Takes the two longest depths and also `None`, so a fly without a depth detail is sent to the
    // fence.
    default:
      a.BallArcHeight -= (R(500) + 400) * SY();
      if (r == ResultCode::Foul && hl == 70) Left() -= 200 * SX();
      if (r == ResultCode::Foul && hl == 90) Left() += 200 * SX();
      Top() = FenceFootTopToward(hl) + (R(100) + 100) * SY();
      break;
  }
  Left() = std::max(Left(), 1.0);
  // Needed a second time because the switch above has set `Top` afresh; without it a wall catch on
  // a shorter depth would be shown away from the fence.
  if (r != ResultCode::HomeRun && wallChance) CatchAtTheWall(hl, 0.5 * U());
  FlightLandings& marks = Landings();
  // Noted before the foul moves, so it keeps the fair-side point even when the ball goes on into
  // the stands.
  marks.FlyCatch = Here();
  if (r == ResultCode::Foul) {
    Top() += R(700);
    marks.FoulFlyTop = Top();
    if (fp == 7 || fp == 9) {
      const int stand = fp;
      const double away = (R(1500) + 400) * SX();
      Land({fp == 7 ? Stand(stand).Left - away : Stand(stand).Left + away, Stand(stand).Top + R(500) * SY()});
      if (Chance(4)) Top() -= 300;
      // A very long foul replaces the place in the stands just chosen with one beside the corner
      // of the fence, outside the line.
      if (LongPlus(depth)) {
        const int corner = fp == 7 ? 70 : 90;
        const double aside = (R(500) + 200) * SX();
        Land({fp == 7 ? FenceFoot(corner).Left - aside : FenceFoot(corner).Left + aside,
              FenceFoot(corner).Top - (R(300) + 50) * SY()});
      }
    }
  }
  // The ball comes no nearer home than the edge of the infield in its direction.
  double limit = 0;
  switch (hl) {
    case 70: limit = Spot(50).Top - 2 * U(); break;
    case 7: limit = Spot(56).Top - 2 * U(); break;
    case 78: limit = Spot(6).Top - 2.5 * U(); break;
    case 8: limit = (Spot(6).Top + Spot(4).Top) / 2 - 2.5 * U(); break;
    case 89: limit = Spot(4).Top - 2.5 * U(); break;
    case 9: limit = Spot(3).Top - 2 * U(); break;
    case 90: limit = Spot(30).Top - 2 * U(); break;
    default: break;
  }
  // A limit of 0 means the location has none. For location 8 with tops of 5200 and 5000 and a unit
  // of 100 the limit is 5100 - 250 = 4850, so a ball at 4950 is moved out to 4850.
  if (limit != 0 && Top() > limit) {
    Top() = limit;
    marks.InfieldEdgeMoved = true;
    marks.InfieldEdgeTop = limit;
  }
  if (fp > 6 && (g.Play.NoDoublesPhraseFlag == 1 || depth == BallDepth::Short)) {
    const double x = U() * Rnd() + 0.5 * U();
    // Moves the ball in if it is not already shallow enough, and from the corner areas also toward
    // the middle. It follows the infield limit, so a short fly may end nearer home than that
    // limit.
    if (Top() < Spot(fp).Top + x) {
      Top() = Spot(fp).Top + x;
      if (hl == 7 || hl == 70) Left() += (1 + Rnd()) * 0.5 * U();
      if (hl == 9 || hl == 90) Left() -= (1 + Rnd()) * 0.5 * U();
      marks.ShallowFlyMoved = true;
      marks.ShallowFly = Here();
    }
  }
  // Runs last and so overrides the shallow-fly move: the ball ends at least one unit deeper than
  // the fielder's spot.
  if (fp > 6 && g.Play.FlyDescribedFlag == 1 && Top() > Spot(fp).Top - U()) {
    Top() = Spot(fp).Top - U();
    marks.FlyDescribedMoved = true;
  }
}

}  // namespace

// `code` refers to the view's field, so each test sees what the ones before it made of the result.
// The game's own `Result` stays unchanged, and the flight routines still read it to tell a foul
// from a fair ball drawn with the same flight.
void ChooseFlightKind() {
  PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  using RC = ResultCode;
  RC& code = v.AnimResultCode;
  code = g.Play.Result;
  if (code == RC::Foul || code == RC::CatcherDinged) {
    switch (v.FoulKind) {
      case game::FoulKind::Back:
        code = RC::PopOut;
        v.FielderPosition = 2;
        break;
      case game::FoulKind::PopUp: code = RC::PopOut; break;
      case game::FoulKind::Liner: code = RC::LineOut; break;
      case game::FoulKind::Fly: code = RC::FlyOut; break;
      case game::FoulKind::Grounder:
      case game::FoulKind::Odd: code = RC::GroundBall; break;
      default: break;
    }
    if (v.FoulKind == game::FoulKind::Tip) {
      code = RC::PopOut;
      v.FielderPosition = 2;
      v.HitLocation = 2;
    }
    if (v.BuntOn && g.Play.Foul.BuntKind == game::FoulKind::Grounder) {
      code = RC::GroundBall;
      v.FoulKind = game::FoulKind::Grounder;
    }
    // Whatever the foul kind was, it becomes a tip, so that `PopUp` gives it the low arc and
    // places it by the catcher.
    if (g.Play.Result == RC::CatcherDinged) {
      code = RC::PopOut;
      v.FoulKind = game::FoulKind::Tip;
    }
  }
  if (code == RC::PopOutError) code = RC::PopOut;
  // Comes before the batted-ball switch, so a bunt single is drawn as a short grounder whatever
  // type of ball the game noted.
  if (v.BuntOn && code == RC::Single) {
    code = RC::GroundBall;
    v.HitDepth = game::BallDepth::Short;
  }
  if (code == RC::Single) {
    switch (g.Play.BattedBallType) {
      case BattedBall::HighHop:
        code = RC::GroundBall;
        v.HitDepth = game::BallDepth::Short;
        v.BuntPhraseFlag = 1;
        break;
      case BattedBall::OffWall: code = RC::FlyOut; break;
      case BattedBall::Pop: code = RC::PopOut; break;
      default: break;
    }
  }
  // The fielder decides between fly and pop. The foul branches of `FlyOut` and `PopUp` test for
  // `Foul`, so a dropped foul stays by the fielder and does not go into the stands.
  if (code == RC::FoulError) code = v.FielderPosition > 6 ? RC::FlyOut : RC::PopOut;
  if ((code == RC::Double && v.Double == DoubleKind::InfieldCollision) || code == RC::HitRunner) code = RC::GroundBall;
  if (v.BuntOn && code == RC::Strikeout) code = RC::PopOut;
  if (v.BuntOn && code == RC::Single) code = RC::BangBangSafe;
}

void SetBallFlight() {
  using RC = ResultCode;
  // Clears the marks of the flight before, since the routines set just the ones they pass. A code
  // that fits no branch leaves the old target, arc and path in `Animation()`.
  Landings() = {};
  const RC kind = ShownPlay().AnimResultCode;
  if (kind == RC::FlyOut || kind == RC::FlyOutError) {
    FlyOut();
  } else if (play::GroundKind(kind)) {
    GroundBall();
  } else if (kind == RC::PopOut) {
    PopUp();
  } else if (kind == RC::LineOut) {
    LineDrive();
  } else if (kind == RC::Single) {
    Single();
  } else if (kind == RC::Double || kind == RC::Triple) {
    ExtraBaseHit();
  } else if (kind == RC::HomeRun) {
    HomeRun();
  }
}

void SetFenceLineForFlight() {
  AnimationState& a = Animation();
  const PlayView& v = ShownPlay();
  FindHitFenceLine();
  const int hl = v.HitLocation;
  const bool outfield = hl == 70 || hl == 78 || hl == 8 || hl == 89 || hl == 90 || hl == 7 || hl == 9;
  for (int position = 7; position <= 9; ++position) {
    // A hit to a location outside the outfield list takes its fence from `AnimLocation`, the area
    // where it is run down, so that area has to be chosen before this runs.
    if (!outfield) {
      a.HitFenceBottomTop = FenceFoot(a.AnimLocation).Top;
      a.HitFenceTopTop = FenceTopTop(a.AnimLocation);
    }
    a.HitFenceBottomTop += 0.5 * U();
    KeepOutfielderShallower(position);
  }
  if (v.BallDownTheLine == 1) Top() = a.HitFenceBottomTop;
}

// Copies the value as it is now; a later change of the target's `Left` does not reach it.
void SetGrounderSteering() { Animation().GrounderLandingLeft = Left(); }

bool KeepLandingInPark() {
  ScreenTable& t = GameScreen();
  const double parkHeight = t.Get("ParkImage").Rect.Height;
  // Tests the lower edge of the picture alone and tells the caller whether the ball was moved.
  // With a park 9000 high and a ball 120 high the limit is 8880, so a `Top` of 9200 becomes 8990.
  if (Top() <= parkHeight - t.Get("Ball").Rect.Height) return false;
  Top() = parkHeight - 10;
  return true;
}

void CatcherBallShortOfPlate() {
  const PlayView& v = ShownPlay();
  if (v.HitLocation == 2 && v.FielderPosition == 2 && game::Game().Play.Result != ResultCode::PopOut) {
    // Halves the sideways distance to home and sets the ball half a unit out in front of the
    // plate. A pop-out by the game's own result is left where it is, even though other results may
    // be drawn as one.
    Land({(Left() + Base(4).Left) / 2, Base(4).Top - 0.5 * U()});
  }
}

}  // namespace zephra::gamescreen
