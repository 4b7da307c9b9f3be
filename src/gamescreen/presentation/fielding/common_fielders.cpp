/*
 * Moves the fielder markers' end points by rules that several kinds of play share: covers at the
 * bases, the cut-off position, the catcher, and limits around the landing point. The rules read
 * and write the same marker arrays in Animation(), so a later write replaces an earlier one and
 * the order of the rules decides where a fielder ends. The draws come from the game's own
 * generator, so adding, dropping or reordering one changes what the game draws afterwards.
 */
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/state.h"
#include "gamescreen/presentation/fielding/fielder_ends.h"
#include "gamescreen/presentation/fielding/fielder_points.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/screen_table.h"

// The fielder rules every flight kind shares: the second fielder, the
// covers at second, the cut-off man, the catcher and the pitcher, and the
// limits at the park's edges.
namespace zephra::gamescreen {

using namespace fielding;
using game::BallDepth;
using game::ResultCode;

namespace {

bool Bunt() { return ShownPlay().BuntOn; }

// How eagerly the second fielder converges, by the flight and its depth.
double SecondFielderTempo() {
  // Starts between 0.2 and 0.3 and is scaled by at most one case below, which takes a second draw.
  // Depth works in opposite directions: a long fly multiplies the tempo by 1.1 to 1.5, while a
  // long grounder cuts it to 0.3 to 0.6 of itself.
  const PlayView& v = ShownPlay();
  double t = 0.2 + 0.1 * Rnd();
  if (v.AnimResultCode == ResultCode::FlyOut) {
    switch (v.HitDepthDetail) {
      case BallDepth::Long: t *= 1.1 + 0.4 * Rnd(); break;
      case BallDepth::LongPlus:
      case BallDepth::LongPlusPlus: t *= 1.1 + 0.5 * Rnd(); break;
      case BallDepth::Short: t *= 0.4 + 0.3 * Rnd(); break;
      default: break;
    }
  }
  if (v.AnimResultCode == ResultCode::GroundBall) {
    switch (v.HitDepth) {
      case BallDepth::Long: t *= 0.3 + 0.3 * Rnd(); break;
      case BallDepth::LongPlus: t *= 0.1 + 0.1 * Rnd(); break;
      case BallDepth::Short: t *= 1.1 + 0.5 * Rnd(); break;
      default: break;
    }
  }
  return t;
}

// The fielder who converges on the play's fielder, by position and area;
// a spread above 0 draws his factor 1.1 + spread x Rnd.
struct SecondFielder {
  int fielder;
  int area;
  int second;
  double spread;
};
// Fielder 8 with area 8 has two rows, so both 7 and 9 close in on him; the loop over this table
// must not stop at its first match.
constexpr SecondFielder kSecondFielders[] = {
    {3, 3, 4, 0},   {3, 43, 4, 0.4}, {4, 64, 6, 0.4}, {4, 4, 6, 0},   {5, 5, 6, 0},    {5, 56, 6, 0.4},
    {6, 64, 4, 0.4}, {6, 6, 5, 0},   {6, 56, 5, 0.3}, {7, 7, 8, 0},   {7, 78, 8, 0.4}, {8, 8, 7, 0},
    {8, 8, 9, 0},   {8, 78, 7, 0.4}, {8, 89, 9, 0.4}, {9, 9, 8, 0},   {9, 89, 8, 0.4},
};

void ConvergeSecondFielder() {
  const PlayView& v = ShownPlay();
  AnimationState& a = Animation();
  const double t = SecondFielderTempo();
  // Negative speed factors are raised to 0 in the shared state, since a negative weight below
  // would push a fielder away from the play, and a weight of -1 would divide by zero.
  for (int p = 1; p <= 9; ++p) a.FielderSpeedFactor[p] = std::max(a.FielderSpeedFactor[p], 0.0);
  const int fp = v.FielderPosition;
  for (const SecondFielder& s : kSecondFielders) {
    if (s.fielder != fp || s.area != v.HitLocation) continue;
    const double factor = s.spread > 0 ? 1.1 + s.spread * Rnd() : 1;
    // The cap of 3 takes him at most three quarters of the way from his present end to the
    // fielder's. With t 0.25, a speed factor of 2 and no spread, w is 0.5 and he goes one third of
    // the way.
    const double w = std::min(3.0, t * a.FielderSpeedFactor[s.second] * factor);
    SetEnd(s.second, play::Blend(1 / (w + 1), End(s.second), w / (w + 1), End(fp)));
  }
}

bool AnyArea(int hl, std::initializer_list<int> areas) {
  return std::find(areas.begin(), areas.end(), hl) != areas.end();
}

// Who covers second: the second baseman (first) or the shortstop (second).
std::pair<bool, bool> SecondBaseCover() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const int hl = v.HitLocation;
  const int fp = v.FielderPosition;
  const int hand = play::BatterBoxShown();
  using RC = ResultCode;
  // By the play's result, not its flight: a foul fly or liner leaves second
  // base alone, and a single is covered as a single however it flew.
  const RC kind = g.Play.Result;
  bool second = false;
  bool shortstop = false;
  if (play::Any(kind, {RC::Double, RC::Triple, RC::HomeRun, RC::FlyOut})) {
    // Areas 64 and 8 turn on the batter's box shown: 2 sends the second baseman, any other value
    // the shortstop.
    second = AnyArea(hl, {5, 50, 56, 6, 70, 7, 78}) || ((hl == 64 || hl == 8) && hand == 2);
    shortstop = !second;
  } else if (kind == RC::LineOut) {
    // On a line out the second baseman covers only when an outfielder has the ball; otherwise
    // neither man is sent.
    second = fp > 6;
  } else if (kind == RC::Single) {
    shortstop = AnyArea(hl, {89, 9, 90, 4, 3, 43, 30});
    second = !shortstop;
  } else if ((kind == RC::GroundBall || kind == RC::GroundBallError) && (static_cast<int>(g.Play.BasesBeforePlay) & 1) != 0) {
    // Grounders come here only with the low bit of the base state set; without it neither man
    // covers.
    if (AnyArea(hl, {5, 50, 56, 6})) {
      second = true;
    } else if (hl == 64) {
      // In area 64 whichever of the two fields the ball leaves the bag to the other. When someone
      // else fields it, the batter's box decides.
      second = (hand == 2 || fp == 6) && fp != 4;
      shortstop = !second;
    } else {
      shortstop = true;
    }
  }
  // A shortstop who is the cut-off man cannot also hold the bag, so the second baseman takes it.
  // The swap keeps at most one of the pair true.
  if (g.Play.CutoffPosition == 6 && shortstop) {
    shortstop = false;
    second = true;
  }
  if (g.Play.CutoffPosition == 5 && second) {
    second = false;
    shortstop = true;
  }
  return {second, shortstop};
}

void CoverSecondBase() {
  const auto [second, shortstop] = SecondBaseCover();
  if (second) SetEnd(4, Raised(Base(2), 100));
  if (shortstop) SetEnd(6, Raised(Base(2), 100));
  if ((second || shortstop) && ShownPlay().FielderPosition != 5) SetEnd(5, Raised(Base(3), 100));
}

}  // namespace

void SecondFielderAndCovers() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const int fp = v.FielderPosition;
  const ResultCode r = g.Play.Result;
  // Convergence comes first so that the covers and the cut-off below can overrule it.
  ConvergeSecondFielder();
  CoverSecondBase();
  if (r == ResultCode::Double && v.Double == game::DoubleKind::InfieldCollision) {
    // The colliding pair stands 300 apart, level with the midpoint of first and second base: right
    // of the landing point in area 56, left of it in area 43.
    const double y = (Base(1).Top + Base(2).Top) / 2;
    const double left = Landing().Left;
    if (v.HitLocation == 56) {
      SetEnd(5, {left + 350, y});
      SetEnd(6, {left + 650, y});
    } else if (v.HitLocation == 43) {
      SetEnd(4, {left - 650, y});
      SetEnd(3, {left - 350, y});
    }
  }
  // Coming after CoverSecondBase, this pulls the second baseman off second to first. If he fields
  // the bunt himself and runner slot 1 is filled, the shortstop takes second.
  if (fp != 4 && (v.ThrowToCoverFlag || Bunt())) SetEnd(4, Base(1));
  if (Bunt() && fp == 4 && g.Scoring.RunnerPlayerSlots[1] >= 1) SetEnd(6, Base(2));
  const int cutoff = g.Play.CutoffPosition;
  if (IsPosition(cutoff)) {
    // The cut-off man stands a fifth of the way from second base to the fielder's end, then
    // scatters by up to 199 scaled units each way. A fielder ending 1000 from the base puts him
    // about 200 out. With no valid cut-off position, no draws are taken.
    const Point line = play::Blend(0.2, End(fp), 0.8, Base(2));
    const double left = line.Left + SY() * Spread(200);
    SetEnd(cutoff, {left, line.Top + SY() * Spread(200)});
  }
  if (fp != 5) SetEnd(5, {Base(3).Left, Base(3).Top - 200 * SY()});
  if (fp != 2) SetEnd(2, {Base(4).Left + 200 * SX(), Base(4).Top - 200 * SY()});
  if (r == ResultCode::PassedBall || r == ResultCode::WildPitch) {
    // The catcher chases to where the ball control stands on the screen now, not to the landing
    // point, replacing the place beside the plate set just above.
    const TwipsRect ball = GameScreen().Get("Ball").Rect;
    SetEnd(2, {ball.Left, ball.Top});
  }
  if (Bunt() && r == ResultCode::Foul) {
    SetEnd(5, play::Blend(0.5, Base(3), 0.5, Base(4)));
    SetEnd(3, play::Blend(0.5, Base(1), 0.5, Base(4)));
  }
}

void KeepOutfielderShallower(int position) {
  const PlayView& v = ShownPlay();
  const int fp = v.FielderPosition;
  if (!play::Any(v.AnimResultCode, {ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun})) return;
  if (position == fp || !IsPosition(fp)) return;
  // Top grows down the screen, so this holds the other fielder at least a tenth of a unit nearer
  // the plate than the play's fielder. With the fielder's top at 1000 and a unit of 300, a top of
  // 900 becomes 1030 and 1100 stays.
  const double limit = End(fp).Top + 0.1 * U();
  if (End(position).Top < limit) SetEndTop(position, limit);
}

void CatcherAndBuntCovers() {
  const game::GameState& g = game::Game();
  PlayView& v = ShownPlay();
  const AnimationState& a = Animation();
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  if (v.AnimResultCode == ResultCode::Double || v.AnimResultCode == ResultCode::Triple) {
    v.Cues.PlayChasePosition[a.AnimPlayLine] = a.AnimFielder;
  }
  // The R(3) draw happens only at medium depth once the earlier tests pass, and before the area is
  // checked, so reordering these conditions would change the draw sequence.
  const bool trailing = v.AnimResultCode == ResultCode::GroundBall && g.Counts.BaseSituation == game::BaseState::Empty &&
                        !Bunt() && hl != 2 && fp != 2 &&
                        (v.HitDepth == BallDepth::Short || (v.HitDepth == BallDepth::Medium && R(3) == 1)) &&
                        AnyArea(hl, {50, 5, 56, 6, 64, 4, 43});
  if (trailing) {
    const int line = a.AnimPlayLine;
    const Point batter{static_cast<double>(v.Cues.PlayBallLeft[line]), static_cast<double>(v.Cues.PlayBallTop[line])};
    SetEnd(2, {(batter.Left + Base(4).Left) / 2 + 1.5 * U(), (batter.Top + 4 * Base(4).Top) / 5});
  }
  if (Bunt() && fp != 2) {
    // The catcher's marker is kept high enough that its bottom edge does not pass the plate's top.
    const double limit = Base(4).Top - GameScreen().Get(FielderMarker(2).Frame).Rect.Height;
    SetEndTop(2, std::min(End(2).Top, limit));
  }
}

void LateFielderRules() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const ResultCode r = g.Play.Result;
  if (v.BallDownTheLine == 1 && IsPosition(fp)) {
    // Fielder 7 shifts right by 401 to 600 scaled units; any other fielder shifts left.
    const double shift = SX() * (R(200) + 400);
    SetEndLeft(fp, End(fp).Left + (fp == 7 ? shift : -shift));
  }
  if (r == ResultCode::RundownGroundBall) {
    if (fp != 4) SetEnd(4, Base(2));
    if (fp != 5) SetEnd(5, Base(3));
  }
  const bool grounder = r == ResultCode::GroundBall || r == ResultCode::GroundBallError;
  // The draw is taken on every line, whether or not the rule needs it.
  const int back = R(10);
  if (grounder && fp != 4 && (AnyArea(hl, {43, 3, 30}) || (fp == 1 && back == 1))) SetEndLeft(1, Spot(1).Left);
  // The pitcher covers first here, but if he is also the fielder, the later landing rule overrides
  // this.
  if (v.FielderCoversBase) SetEnd(1, Base(1));
  if (fp == 3) SetEnd(3, Landing());
  if (fp == 1) SetEnd(1, Landing());
  if (r == ResultCode::Single) SetEndTop(fp, Landing().Top);
}

void FielderAtParkBottom() {
  ScreenTable& t = GameScreen();
  SetEndTop(ShownPlay().FielderPosition, t.Get("ParkImage").Rect.Height - t.Get("Ball").Rect.Height);
}

void FoulHomeRunAndLineLimits() {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  const int fp = v.FielderPosition;
  const ResultCode r = g.Play.Result;
  const double land = Landing().Left;
  if (r == ResultCode::Foul) {
    // A foul landing to the right of a point 3.5 units left of the fielder leaves him exactly 3.5
    // units short of it. With a unit of 100, an end at 5000 and a landing at 4700, he goes to
    // 4350. The left side mirrors this with 2.5 units.
    if ((fp == 3 || fp == 4 || fp == 9) && land >= End(fp).Left - 3.5 * U()) SetEndLeft(fp, land - 3.5 * U());
    if ((fp == 5 || fp == 6 || fp == 7) && land <= End(fp).Left + 2.5 * U()) SetEndLeft(fp, land + 2.5 * U());
  }
  if (r == ResultCode::HomeRun) {
    // On a home run the outfielders end at least 0.2 units deeper than their starting spots.
    for (int p = 7; p <= 9; ++p) SetEndTop(p, std::min(End(p).Top, Spot(p).Top - 0.2 * U()));
  }
  if (play::Any(r, {ResultCode::Single, ResultCode::Double, ResultCode::Triple})) {
    // On hits in play the corner outfielders stay half a unit inside the spots for areas 70 and
    // 90.
    if (fp == 7) SetEndLeft(7, std::max(End(7).Left, Spot(70).Left + 0.5 * U()));
    if (fp == 9) SetEndLeft(9, std::min(End(9).Left, Spot(90).Left - 0.5 * U()));
  }
}

void CatcherAtShortBall() {
  const PlayView& v = ShownPlay();
  // A pop-up to the catcher is left out, so his end from the earlier rules stands.
  if (v.HitLocation != 2 || v.FielderPosition != 2 || game::Game().Play.Result == ResultCode::PopOut) return;
  SetEnd(2, {Landing().Left - 0.5 * U(), Landing().Top - 0.5 * U()});
}

}  // namespace zephra::gamescreen
