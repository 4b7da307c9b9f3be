/*
 * Picks the fielders' end points for the kind of flight being shown, with SetFlightFielderEnds
 * passing control to one handler. The handlers combine starting spots, bases and the final landing
 * point with the earlier landing points that the ball rules saved in Landings(), so those rules
 * must have run first. Handlers write the shared marker arrays several times, and the last write
 * for a position counts. PlaceCollidingFielders instead needs the ball target as it was before the
 * flight rules, and RunDownExtraBaseHit changes who counts as the play's fielder for whatever runs
 * after it.
 */
#include <algorithm>

#include "game/state.h"
#include "gamescreen/presentation/fielding/fielder_ends.h"
#include "gamescreen/presentation/fielding/fielder_points.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"

// The fielders' runs by the kind of flight: walks and the benches clearing,
// the collision, pop-ups, extra-base hits, home runs, singles, line drives,
// grounders and bunts, fly balls.
namespace zephra::gamescreen {

using namespace fielding;
using game::BallDepth;
using game::BattedBall;
using game::DoubleKind;
using game::ResultCode;
using play::FenceFoot;
using play::Stand;

namespace {

bool LongPlusDepth(BallDepth d) { return d == BallDepth::LongPlus || d == BallDepth::LongPlusPlus; }
double MarkerHeight() { return GameScreen().Get(FielderMarker(1).Hidden).Rect.Height; }

// The batter and pitcher fight; the benches empty toward the mound.
void IncidentFielders() {
  const game::CurrentPlay& play = game::Game().Play;
  const double h = MarkerHeight();
  const Point mound = Spot(1);
  const Point home = Base(4);
  if (play.PitchIncidentFlag2 == 1) {
    // Half a marker's height is taken off so that the marker is centred on the midpoint between
    // mound and plate. With PitchIncidentFlag1 at 0 the pitcher goes 85 percent of the way to the
    // plate instead.
    double top = (mound.Top + home.Top) / 2 - h / 2;
    if (play.PitchIncidentFlag1 == 0) top = (0.3 * mound.Top + 1.7 * home.Top) / 2 - h / 2;
    SetEnd(1, {(mound.Left + home.Left) / 2, top});
  }
  if (play.PitchIncidentFlag3 == 1) {
    SetEnd(2, {(mound.Left + home.Left) / 2 - h / 2, (mound.Top + home.Top) / 2 - h / 2});
  }
  // Where each position gathers, in marker heights from the mound.
  constexpr int kAcross[] = {0, 0, 0, 2, 1, -1, -2, -3, 0, 3};
  // Both tables are indexed by position, with the first three entries as padding. Position 7, for
  // example, gathers three marker heights left of the mound and two below it.
  constexpr int kDown[] = {0, 0, 0, 3, 2, 3, 1, 2, 2, 2};
  for (int p = 3; p <= 9; ++p) {
    if (play.BenchesClearedOnPlay || play.JoinedFight[p]) SetEnd(p, {mound.Left + kAcross[p] * h, mound.Top + kDown[p] * h});
  }
}

void PopUpFielders() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const FlightLandings& l = Landings();
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  SetEnd(fp, {l.PopUpCatch.Left - SX() * U() / 2, l.PopUpCatch.Top});
  struct Converging {
    int area;
    int positions[4];
  };
  // A 0 pads a row with fewer than four fielders and is skipped by the loop.
  constexpr Converging kConverging[] = {
      {56, {5, 6, 7, 0}}, {64, {4, 6, 8, 0}}, {43, {4, 3, 9, 0}}, {78, {5, 6, 7, 8}}, {89, {3, 4, 9, 8}}};
  for (const Converging& c : kConverging) {
    if (c.area != hl) continue;
    for (const int p : c.positions) {
      if (p == 0) continue;
      // Two thirds of the way from his own spot to the ball. If the play's fielder is in the row,
      // this replaces the catch position set above. Outfielders then stop 250 higher, so they stay
      // behind the infielders, except 9 in area 43.
      Point e = play::Blend(1.0 / 3, Spot(p), 2.0 / 3, l.PopUpConverge);
      if (p >= 7 && !(p == 9 && hl == 43)) e.Top -= 250;
      SetEnd(p, e);
    }
  }
  if (g.Play.PopUpCode > 0) SetEnd(g.Play.PopUpCode, {l.PopUpConverge.Left - 17 * SX(), l.PopUpConverge.Top});
  const ResultCode r = g.Play.Result;
  const Point land = Landing();
  // On a tipped foul the catcher goes beside the landing point, and the fielder's height is set to
  // the catcher's starting spot.
  if ((r == ResultCode::Foul || r == ResultCode::CatcherDinged) && v.FoulKind == game::FoulKind::Tip) {
    SetEndLeft(2, land.Left - 17 * SX());
    SetEndTop(fp, Spot(2).Top);
  }
  if (r == ResultCode::Foul) {
    if (fp == 2) SetEnd(2, {land.Left - 17 * SX(), Stand(2).Top + 100 * SY()});
    // Infielders chasing a foul pop-up finish by the stand on their own side, with a random offset
    // toward the field.
    if (fp == 3 || fp == 4) SetEnd(fp, {Stand(1).Left - SX() * R(100), Stand(1).Top});
    if (fp == 5 || fp == 6) SetEnd(fp, {Stand(3).Left + SX() * (R(200) + 250), Stand(3).Top});
  }
  // Outfielders drift toward a pop-up in front of them.
  struct Drift {
    int area;
    int outfielders[2];
  };
  constexpr Drift kDrifts[] = {{5, {7, 0}}, {50, {7, 0}}, {6, {7, 8}}, {64, {8, 0}}, {4, {8, 9}},
                               {43, {8, 9}}, {3, {9, 0}}, {30, {9, 0}}};
  for (const Drift& d : kDrifts) {
    if (d.area != hl) continue;
    for (const int f : d.outfielders) {
      if (f == 0) continue;
      // All four draws are taken before the test, so the number used does not depend on whether
      // the outfielder moves.
      const double share = 0.1 * Rnd();
      const int chance = R(3);
      const int bar = R(10);
      const int coin = R(2);
      // Without the described-fly flag, a fielding value of 7 moves him with chance 1/3 + 2/3 x
      // 1/2 x 7/10, or 17 in 30. The move covers less than a tenth of the way to the fielder.
      if (chance == 1 || g.Play.FlyDescribedFlag == 1 || (coin == 1 && ShownFieldingValue(f) >= bar)) {
        SetEnd(f, play::Blend(1 - share, End(f), share, End(fp)));
      }
    }
  }
}

void ExtraBaseFielders() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const AnimationState& a = Animation();
  const DoubleKind kind = v.Double;
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const Point land = Landing();
  if (kind != DoubleKind::Ground) {
    const int r8 = ShownFieldingValue(8);
    struct Backup {
      int area;
      int fielder;
      int backer;
      int sign;
    };
    constexpr Backup kBackups[] = {{78, 7, 8, -1}, {78, 8, 7, 1}, {89, 8, 9, -1}, {89, 9, 8, 1}};
    for (const Backup& b : kBackups) {
      if (b.area != hl || b.fielder != fp) continue;
      // The backer goes midway between the landing and his own spot, and the signs turn a higher
      // value for fielder 8 into a place nearer the ball. With the landing at 2000, fielder 8's
      // spot at 4000 and a value of 7, he is at 2930 before the scatter.
      const double left = (land.Left + Spot(b.backer).Left) / 2 + b.sign * 10 * r8 + Spread(100);
      SetEnd(b.backer, {left, land.Top + Spread(200)});
    }
  }
  if (kind == DoubleKind::Fly || kind == DoubleKind::GroundRuleFly) {
    // The clamp keeps the index within the nine positions. A rating of 5 carries the fielder 60 to
    // 75 percent of the way to the landing.
    const double share = 0.45 + 0.15 * Rnd() + 0.03 * a.AnimFielderRating[std::clamp(fp, 1, 9)];
    SetEnd(fp, play::Blend(share, land, 1 - share, Spot(fp)));
  }
  const bool lined = kind == DoubleKind::LineDrive || kind == DoubleKind::Hustle ||
                     kind == DoubleKind::InfieldCollision || kind == DoubleKind::GroundRuleInterference;
  if (lined) {
    const bool hustle = kind == DoubleKind::Hustle || kind == DoubleKind::InfieldCollision;
    // The chaser goes to the landing saved before the fence limits, which may differ from the
    // landing point as it now stands.
    if (g.Play.Result == ResultCode::Double && hustle) SetEnd(a.AnimFielder, Landings().ExtraBaseBeforeFence);
    SetEnd(3, Base(1));
  }
  // This leaves the first baseman alone when he fields the ball or it goes to area 3 or 9; the
  // lined doubles above send him to the bag regardless.
  if (fp != 3 && hl != 3 && hl != 9) SetEnd(3, Base(1));
  if (kind == DoubleKind::Ground) SetEnd(a.AnimFielder, {land.Left - 150, land.Top});
}

void HomeRunFielders() {
  const PlayView& v = ShownPlay();
  const AnimationState& a = Animation();
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  double left = Landing().Left - U() / 2;
  // In the corner areas the fielder ends two units farther toward the middle of the field.
  if (hl == 90) left -= 2 * U();
  if (hl == 70) left += 2 * U();
  // Only the left survives, because both branches below set the top again; the R(200) here still
  // uses up a draw.
  SetEnd(fp, {left, Spot(fp).Top - U() - SY() * R(200)});
  // The bar is 51 to 80 feet. A home run that clears the wall by more leaves the fielder a little
  // short of the fence, while a closer one brings him within a unit of its foot mark.
  if (Landings().WallClearance > 50 + R(30)) {
    SetEndTop(fp, a.HitFenceSpotTop + 100 * SY() + R(100));
  } else {
    SetEndTop(fp, a.HitFenceSpotTop + Rnd() * U());
  }
}

void SingleFielders() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const AnimationState& a = Animation();
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const Point land = Landing();
  // Only the lefts change: the infielders nearest the ball's path lean toward it, and for a gap
  // both neighbours close in.
  switch (hl) {
    case 50: case 70: SetEndLeft(5, Spot(5).Left - U()); break;
    case 56: case 78:
      SetEndLeft(5, Spot(5).Left + U());
      SetEndLeft(6, Spot(6).Left - U());
      break;
    case 64: case 8:
      SetEndLeft(6, Spot(6).Left + U());
      SetEndLeft(4, Spot(4).Left - U());
      break;
    case 43: case 89: case 9: case 30: case 90: SetEndLeft(3, Spot(3).Left - U()); break;
    default: break;
  }
  const BattedBall type = g.Play.BattedBallType;
  // On a bloop the middle infielder on that side backs up by 0.5 to 1.5 percent of the park
  // picture's height.
  if (type == BattedBall::Bloop) {
    const double h = 0.01 * GameScreen().Get("ParkImage").Rect.Height;
    if (hl == 78 || hl == 6 || hl == 56 || hl == 7) SetEndTop(6, Spot(6).Top - h * (0.5 + Rnd()));
    if (hl == 89 || hl == 4 || hl == 43 || hl == 8) SetEndTop(4, Spot(4).Top - h * (0.5 + Rnd()));
  }
  if (type == BattedBall::Grounder || type == BattedBall::HighHop || type == BattedBall::GrounderThrowRare) {
    // This left was saved before the area 56 move. The two infielders are set one unit either side
    // of it, so the ball passes between them.
    const double left = Landings().SingleGrounderLeft;
    if (hl == 56) {
      SetEndLeft(6, left + U());
      SetEndLeft(5, left - U());
    } else if (hl == 64) {
      SetEndLeft(6, left - U());
      SetEndLeft(4, left + U());
    } else if (hl == 43) {
      // Measured from where the second baseman's picture is on the screen now, not from his
      // starting spot.
      SetEndLeft(4, GameScreen().Get(FielderMarker(4).Picture).Rect.Left + R(play::Whole(1.5 * U())));
      SetEndLeft(3, Spot(43).Left - U());
    }
    if (fp != 3 && !v.FielderCoversBase && !v.ThrowToCoverFlag) SetEnd(3, Base(1));
    if (v.FielderCoversBase) SetEnd(1, Base(1));
    if (v.ThrowToCoverFlag) SetEnd(4, Base(1));
  }
  SetEndTop(a.AnimFielder, land.Top);
  const double w = 0.01 * GameScreen().Get("ParkImage").Rect.Width;
  struct Backup {
    int area;
    int chaser;
    int backer;
    int sign;
  };
  constexpr Backup kBackups[] = {{78, 7, 8, 1}, {78, 8, 7, -1}, {89, 8, 9, 1}, {89, 9, 8, -1}};
  for (const Backup& b : kBackups) {
    // The match uses the animated location and chaser, which can differ from the play's hit
    // location and fielder.
    if (b.area != a.AnimLocation || b.chaser != a.AnimFielder) continue;
    // A better backer ends closer to the gap: a value of 7 gives a reach of w + 240, a value of 2
    // gives w + 640.
    const double reach = w + 800 - 80 * ShownFieldingValue(b.backer);
    const double left = Spot(b.area).Left + b.sign * reach + Spread(100);
    SetEnd(b.backer, {left, land.Top - R(200) - 100});
  }
  // These rules come after the grounder covers and so overrule them for the first baseman, who
  // stands up to 200 right or 300 left of the bag when the ball went by his side.
  if (fp != 3) {
    if (hl == 30 || hl == 90) {
      SetEnd(3, {Base(1).Left + R(200), Base(1).Top});
    } else if (hl == 43 || hl == 89) {
      SetEnd(3, {Base(1).Left - R(300), Base(1).Top});
    } else if (hl != 3 && hl != 9) {
      SetEnd(3, Base(1));
    }
  }
  // When the first or second baseman fields the ball, the pitcher drifts halfway toward the first
  // baseman's spot, give or take 299. He is skipped if he already covers first.
  if (!v.FielderCoversBase && (fp == 3 || fp == 4)) {
    const int first = R(300);
    SetEndLeft(1, (Spot(1).Left + Spot(3).Left) / 2 - first + R(300));
  }
  // Set last, so the play's fielder meets the ball whatever the shifts above did to him.
  SetEnd(fp, {land.Left - SX() * U() / 2, land.Top - 17 * SY()});
}

void LineDriveFielders() {
  const PlayView& v = ShownPlay();
  const int fp = v.FielderPosition;
  const Point catchPoint = Landings().LinerCatch;
  const bool foul = game::Game().Play.Result == ResultCode::Foul;
  SetEndLeft(fp, catchPoint.Left - U() / 2);
  // A fair liner is finished here; the stands below matter only for fouls.
  if (!foul) {
    SetEndTop(fp, catchPoint.Top);
    return;
  }
  // The left is midway between the fielder's spot and the stand, scattered by up to 499. The aside
  // moves infielders 300 back toward the field. Taking the two draws in separate statements fixes
  // their order.
  const auto toward = [fp](Point stand, double aside) {
    const double left = (Spot(fp).Left + stand.Left) / 2 - R(500);
    SetEnd(fp, {left + R(500) + aside, stand.Top});
  };
  if (fp == 3 || fp == 4) toward(Stand(1), -300);
  if (fp == 5 || fp == 6) toward(Stand(3), 300);
  if (fp == 7 || fp == 9) toward(Stand(fp), 0);
}

// An outfielder who comes in on a grounder.
void ComesIn(int p) { SetEndTop(p, Spot(p).Top + SX() * (R(100) + 50)); }

void GroundBallFielders() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  AnimationState& a = Animation();
  const FlightLandings& l = Landings();
  const ResultCode r = g.Play.Result;
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const bool bunt = v.BuntOn;
  const bool covers = v.FielderCoversBase;
  const bool throwToCover = v.ThrowToCoverFlag;
  const bool foul = r == ResultCode::Foul;
  // The fielder starts from the ball as saved before a bunt's jitter, an error or a foul; the
  // bunt, error and runner rules further down may place him again.
  SetEndLeft(fp, l.GrounderFielded.Left - SX() * U() / 2);
  if (!foul) SetEndTop(fp, l.GrounderFielded.Top - 80);
  if (bunt && !foul && r != ResultCode::Single && (fp == 3 || fp == 5)) {
    // On a fair bunt to one corner infielder, the other also charges, to 500 above the midpoint
    // between his own height and the pitcher's.
    const int other = fp == 3 ? 5 : 3;
    SetEndTop(other, (End(other).Top + End(1).Top) / 2 - 500);
    SetEndLeft(other, End(other).Left - 600 * SX());
  }
  if (bunt) {
    if (fp == 3 || fp == 4 || fp == 5) SetEndTop(3, l.BuntFielded.Top);
    if (fp == 3) SetEndLeft(3, l.BuntFielded.Left);
    if (fp == 5) SetEnd(5, l.BuntFielded);
    if (fp != 3 && (covers || throwToCover)) {
      SetEnd(3, {std::max(End(fp).Left + 300, Spot(1).Left + 200), (Spot(1).Top + Spot(3).Top) / 2});
    }
  }
  // The outfielders are put back on their own lines first; the hustle double and the fielder's
  // cases below then move some of them.
  for (int p = 7; p <= 9; ++p) SetEndLeft(p, Spot(p).Left);
  const Point land = Landing();
  const bool hustle = v.Double == DoubleKind::Hustle || v.Double == DoubleKind::InfieldCollision;
  if (r == ResultCode::Double && hustle) {
    // The infield collision makes the play's fielder the chaser in the shared state, so later
    // readers of AnimFielder see him too.
    if (v.Double == DoubleKind::InfieldCollision) a.AnimFielder = fp;
    SetEnd(a.AnimFielder, land);
  }
  // Neighbours shift sideways by fixed amounts according to the gap, and the outfielders behind
  // the fielder come in. Each ComesIn takes one draw, so the case chosen also sets how many draws
  // are used.
  switch (fp) {
    case 5:
      if (hl == 56) SetEndLeft(6, Spot(6).Left - 150);
      ComesIn(7);
      break;
    case 6:
      if (hl == 56) SetEndLeft(5, Spot(5).Left + 250);
      if (hl == 64) SetEndLeft(4, Spot(4).Left - 250);
      ComesIn(7);
      ComesIn(8);
      break;
    case 4:
      if (hl == 64) SetEndLeft(6, Spot(6).Left);
      if (hl == 43 && covers && !bunt) SetEndLeft(3, Spot(3).Left - 250);
      ComesIn(8);
      ComesIn(9);
      break;
    case 3:
      if (hl == 43 && !bunt) SetEndLeft(3, land.Left);
      if (hl == 43) SetEndLeft(4, Spot(43).Left - 150);
      ComesIn(9);
      break;
    default: break;
  }
  // This lasts only when the second baseman is himself the fielder; otherwise he is sent to first
  // base further down.
  if (throwToCover) SetEndLeft(4, Spot(4).Left - 250);
  if (!covers && !throwToCover && !foul && v.UnassistedFlag != 1) {
    const bool plain = fp != 3 && !bunt;
    const bool ownLine = hl == 30 && fp == 3 && v.UnassistedFlag == 0 && !bunt;
    if (plain || ownLine) SetEndLeft(3, Base(1).Left);
  }
  if (fp != 3 && !covers && !throwToCover && !bunt) SetEnd(3, Base(1));
  if (r == ResultCode::HitRunner) {
    // The fielder ends within 199 either side of the ball that struck the runner and 201 to 400
    // above it.
    const double left = land.Left - R(200);
    SetEnd(fp, {left + R(200), land.Top - 200 - R(200)});
  }
  const bool shortstopAtThird = g.Play.GroundBall.ShortstopCoversThird;
  if (fp != 4 && (throwToCover || bunt)) SetEnd(4, Base(1));
  if (covers) SetEnd(1, Base(1));
  if (shortstopAtThird) SetEnd(6, Base(3));
  if ((static_cast<int>(g.Play.BasesBeforePlay) & 1) != 0) {
    const bool shortstop = hl == 43 || hl == 89 || fp == 3 || fp == 4 || bunt;
    // The cover is recorded in the shared state even when the next line does not move him.
    a.SecondBaseCoverPosition = shortstop ? 6 : 4;
    // On a bunt the cover is the shortstop, so without this test he would be pulled off third,
    // where he was just sent.
    if (!(bunt && shortstopAtThird)) SetEnd(a.SecondBaseCoverPosition, Base(2));
  }
  if (bunt) SetEnd(fp, {land.Left - SY() * U() / 2, land.Top});
  if (!covers && (hl == 3 || hl == 30 || hl == 43) && fp != 4) SetEnd(1, play::Blend(1.0 / 3, Spot(1), 2.0 / 3, Spot(3)));
  if (v.GrounderAtThirdBag == 1) SetEnd(5, land);
  if (bunt && fp != 3 && (covers || throwToCover)) {
    // This waits for the bunt fielder's final end. With that end at 5000 and the pitcher's spot at
    // 5500, the left is the larger of 5600 and 5700. The top lies two thirds of the way from the
    // first baseman's spot to the fielder.
    SetEnd(3, {std::max(End(fp).Left + 600, Spot(1).Left + 200), (Spot(3).Top + 2 * End(fp).Top) / 3});
  }
  // Repeated because the second base cover may have moved him since. On a throw to the cover man
  // with fielder 6 in area 64 and no bunt, he was sent to second and must return to first.
  if (fp != 4 && (throwToCover || bunt)) SetEnd(4, Base(1));
}

void FlyOutFielders() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const AnimationState& a = Animation();
  const FlightLandings& l = Landings();
  const ResultCode r = g.Play.Result;
  const int fp = v.FielderPosition;
  // The engine tells no foul home-run review, so the fly's own catch point
  // always holds.
  if (r != ResultCode::HomeRun) SetEnd(fp, {l.FlyCatch.Left - 120 * SX(), l.FlyCatch.Top - 120 * SY()});
  if (r == ResultCode::Foul) {
    // For fielders 7 and 9 both coordinates are replaced below, though their draws here have been
    // used; fielder 8 keeps the saved catch's left and the foul fly's scattered top.
    double left = l.FlyCatch.Left;
    if (fp == 7) left += SX() * (R(300) + 600);
    if (fp == 9) left -= SX() * (R(300) + 800);
    SetEndLeft(fp, left);
    if (fp > 6) SetEndTop(fp, l.FoulFlyTop);
    const bool deep = LongPlusDepth(v.HitDepthDetail);
    if (fp == 7) {
      SetEnd(7, {Stand(7).Left + SY() * (R(100) + 100), Stand(7).Top});
      // A deep foul ends level with the fence's foot, halfway between it and the place by the
      // stand set just above.
      if (deep) SetEnd(7, {(FenceFoot(70).Left + End(7).Left) / 2, FenceFoot(70).Top});
    }
    if (fp == 9) {
      SetEnd(9, {Stand(9).Left - SX() * (R(200) + 250), Stand(9).Top});
      if (deep) SetEnd(9, {(FenceFoot(90).Left + End(9).Left) / 2, FenceFoot(90).Top});
    }
  }
  // Keeps the marker from running off the left edge of the picture.
  SetEndLeft(fp, std::max(End(fp).Left, 1.0));
  // The saved values count only when their ball rule actually moved the landing. A shallow fly
  // replaces both coordinates, and a described fly then has the last say on the top.
  if (l.InfieldEdgeMoved) SetEndTop(fp, l.InfieldEdgeTop);
  if (l.ShallowFlyMoved) SetEnd(fp, l.ShallowFly);
  if (l.FlyDescribedMoved) SetEndTop(fp, Landing().Top);
  if (v.HitDepthDetail != BallDepth::Short || fp <= 6) return;
  struct Drift {
    int area;
    int infielders[2];
  };
  constexpr Drift kDrifts[] = {{7, {5, 6}}, {70, {5, 6}}, {78, {6, 0}}, {8, {6, 4}},
                               {89, {4, 0}}, {9, {4, 3}}, {90, {4, 3}}};
  for (const Drift& d : kDrifts) {
    if (d.area != v.HitLocation) continue;
    for (const int p : d.infielders) {
      if (p == 0) continue;
      // The share grows with the infielder's rating: 5 takes him 30 to 40 percent of the way to
      // the outfielder, 10 takes him 40 to 60 percent.
      const double share = 0.2 + (0.2 + 0.2 * Rnd()) * 0.1 * a.AnimFielderRating[p];
      SetEnd(p, play::Blend(1 - share, End(p), share, End(fp)));
    }
  }
}

}  // namespace

FlightLandings& Landings() {
  // One object serves the whole program, so values stay from one shown line to the next until a
  // ball rule writes them again.
  static FlightLandings landings;
  return landings;
}

void PlaceCollidingFielders() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const int hl = v.HitLocation;
  const int first = hl / 10;
  const int second = hl % 10;
  // The area's two digits name the pair: 56 gives 5 and 6. Single-digit areas and those ending in
  // 0, such as 70, name no pair and are left alone.
  if (!g.Play.CollisionFlag || hl < 10 || hl > 99 || !IsPosition(first) || !IsPosition(second) || first == second) {
    return;
  }
  // The ball target still holds the end of the pitch here.
  const Point meet = Landing();
  const TwipsRect shape = GameScreen().Get(FielderMarker(1).Frame).Rect;
  double top = meet.Top - shape.Height * Rnd();
  const double lift = Rnd();
  double otherTop = top + lift - Rnd();
  // On a hit both fielders end 1.1 to 1.4 marker heights lower than first drawn, with tops within
  // 100 of each other instead of within 1.
  if (play::Any(g.Play.Result, {ResultCode::Single, ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun})) {
    top += shape.Height * (1.1 + 0.3 * Rnd());
    const double shift = 100 * Rnd();
    otherTop = top + shift - 100 * Rnd();
  }
  // The first marker's right edge and the second's left edge meet at the ball.
  SetEnd(first, {meet.Left - shape.Width, top});
  SetEnd(second, {meet.Left, otherTop});
}

void RunDownExtraBaseHit() {
  AnimationState& a = Animation();
  PlayView& v = ShownPlay();
  const int chaser = a.AnimFielder;
  const int rating = ShownFieldingValueAt(chaser, v.FielderPosition);
  // The pull back to his own spot is limited to 0.5 to 2, so he gets between two thirds and one
  // third of the way to the ball's area. A rating of 7 gives 0.5 to 1.5 after the clamp.
  const double g = std::clamp(0.3 + 0.4 * Rnd() * (10 - rating), 0.5, 2.0);
  const Point run = play::Blend(1 / (g + 1), Spot(a.AnimLocation), g / (g + 1), Spot(chaser));
  SetEnd(chaser, Raised(run, 150));
  // Changed last, because the rating lookup above needs the position the play started with.
  v.FielderPosition = chaser;
}

void SetFlightFielderEnds() {
  using RC = ResultCode;
  // The flight shown picks the handler, while the handlers test the play's own result: a foul can
  // be shown as a fly and still get the foul rules. Kinds with no branch leave the ends as they
  // were.
  const RC kind = ShownPlay().AnimResultCode;
  if (play::Any(kind, {RC::Walk, RC::HitByPitch, RC::IntentionalWalk})) {
    IncidentFielders();
  } else if (kind == RC::PopOut) {
    PopUpFielders();
  } else if (kind == RC::Double || kind == RC::Triple) {
    ExtraBaseFielders();
  } else if (kind == RC::HomeRun) {
    HomeRunFielders();
  } else if (kind == RC::Single) {
    SingleFielders();
  } else if (kind == RC::LineOut) {
    LineDriveFielders();
  } else if (play::GroundKind(kind)) {
    GroundBallFielders();
  } else if (kind == RC::FlyOut || kind == RC::FlyOutError) {
    FlyOutFielders();
  }
}

}  // namespace zephra::gamescreen
