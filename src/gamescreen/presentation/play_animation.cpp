/*
 * Animates what follows the pitch on the park picture, moving fielders, runners, batter, ball and
 * shadow together in small steps. AnimatePlay has PrepareLine record where the markers and the
 * ball stand, runs a chain of setup calls for the end points, and lets PlayStepCount turn the
 * ball's distance into a number of steps. MovementLoop then adds one share of each way per step,
 * and ClosingSequences plays what comes after the landing, such as a rebound or a misplayed roll.
 * They pass everything through the shared Animation() and ShownPlay() states, so the order of
 * calls matters. The plate spot read here is the one AnimatePitch set.
 */
#include "gamescreen/presentation/play_animation.h"

#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/ball_flight.h"
#include "gamescreen/presentation/ball_height.h"
#include "gamescreen/presentation/ball_targets.h"
#include "gamescreen/presentation/markers/batter_marker.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/fielding/fielder_ends.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/markers/runner_end_points.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

using game::ResultCode;
using play::Base;
using play::Point;

constexpr int kRunnersAndBatter = 13;
// A left coordinate far outside the window, used to take the ball and its shadow away without
// hiding the controls.
constexpr double kOutOfSight = -9999;

// Moves the ball alone. During a flight the shadow follows the ground while the ball's top also
// carries its height, so the two are placed separately.
void MoveBall(double left, double top) { GameScreen().Move("Ball", left, top); }

// Entry rules 4 to 10: the play fields the line resets, the fielders' speed
// factors and the start of every marker. False when the line stops there.
bool PrepareLine() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  PlayView& v = ShownPlay();
  ScreenTable& t = GameScreen();
  using RC = ResultCode;
  const RC r = g.Play.Result;
  if (play::Any(r, {RC::Double, RC::Triple, RC::HomeRun, RC::FlyOut})) v.BangBangPlay = false;
  if (v.FielderPosition == 4) v.ThrowToCoverFlag = false;
  a.PlayAnimationShown = true;
  // The wacky play has its own fielder and hit location, which replace the usual ones before the
  // rest of the setup reads them.
  if (g.Play.ChanceResult == RC::WackyEmptySingleOrGroundBall) {
    v.FielderPosition = v.WackyFielderPosition;
    v.HitLocation = v.WackyHitLocation;
  }
  t.Raise("BlackBall");
  t.Raise("Ball");
  // Each fielder's run is measured from where he stands now: a start left
  // from an earlier play (or none yet) would send him off past his end.
  for (int p = 1; p <= 9; ++p) {
    const TwipsRect picture = t.Get(FielderMarker(p).Picture).Rect;
    // Target and start begin equal, so a fielder whom no later rule sends anywhere has a way of 0
    // and stays put.
    a.FielderStartLeft[p] = a.FielderMarkerLeft[p] = picture.Left;
    a.FielderStartTop[p] = a.FielderMarkerTop[p] = picture.Top;
    a.AnimFielderRating[p] = ShownFieldingValue(p);
    // A draw of 1 leaves the factor at exactly 1; 2 to 4 weigh the rating by 0.2, 5 by 0.7 and the
    // rest by 0.4. A rating of 8 at weight 0.4 gives 1 + 2 * 0.4 = 1.8 before the two small random
    // shifts, and a rating of 6 adds nothing.
    const int draw = R(10);
    double k = 0.4;
    if (draw >= 2 && draw <= 4) k = 0.2;
    if (draw == 5) k = 0.7;
    a.FielderSpeedFactor[p] = 1;
    if (draw != 1) {
      // Drawn in a statement of its own because C++ doesn't fix which operand of a subtraction is
      // evaluated first; this way the order of the two draws is settled.
      const double first = 0.2 * Rnd();
      a.FielderSpeedFactor[p] = 1 + (a.AnimFielderRating[p] - 6) * k + first - 0.2 * Rnd();
    }
  }
  if (v.BuntOn && r != RC::Foul) v.ThrowToCoverFlag = false;
  // Nobody fields a ball on these results, so the fielding fields are cleared and no later rule
  // can act on them.
  if (r == RC::IntentionalWalk || r == RC::Strikeout) {
    v.BuntOn = v.FielderCoversBase = v.ThrowToCoverFlag = false;
    v.FielderPosition = v.HitLocation = v.RelayPosition = 0;
  }
  if (v.ThrowToCoverFlag) v.UnassistedFlag = 0;
  // These results have no play to draw. The resets above still count, and AnimatePlay ends here.
  if (play::Any(r, {RC::Steal, RC::Strike, RC::Ball})) return false;
  if (play::Any(r, {RC::Walk, RC::HitByPitch, RC::IntentionalWalk})) {
    AnimationFrameStep();
    AnimationFrameStep();
  }
  game::MarkerSpotTable& spots = game::MarkerSpots();
  // On a loose ball the catcher's target becomes the plate spot; the setup calls that follow may
  // still work from it.
  if (play::Any(r, {RC::WildPitch, RC::PassedBall, RC::BallWildPitch, RC::BallPassedBall})) {
    a.FielderMarkerLeft[2] = a.PlateSpotLeft;
    a.FielderMarkerTop[2] = a.PlateSpotTop;
  }
  // Spot 4 is home, the end of the way from third.
  spots.MarkerSpotLeft[4] = a.PlateSpotLeft;
  spots.MarkerSpotTop[4] = a.PlateSpotTop;
  const TwipsRect ball = t.Get("Ball").Rect;
  // The flight starts where the pitch left the ball.
  a.FlightStartLeft = ball.Left;
  a.FlightStartTop = ball.Top;
  t.SetVisible("BlackBall", true);
  for (int k = 1; k <= 3; ++k) {
    const TwipsRect picture = t.Get(RunnerMarker(k).Picture).Rect;
    a.RunnerStartLeft[k] = picture.Left;
    a.RunnerStartTop[k] = picture.Top;
  }
  const int box = play::BatterBoxShown();
  // The batter is measured from the side of his box: in box 1 from the label's left edge, in box 2
  // from its right edge less the label's width, so a longer name reaches further left. With photo
  // icons the photo's left edge counts instead.
  a.BatterStartLeft = box == 1 ? Drawing().LeftBatterLabelLeft
                               : Drawing().RightBatterLabelRight - t.Get(BatterMarker(2).Label).Rect.Width;
  if (play::PhotoIcons()) a.BatterStartLeft = t.Get(BatterMarker(box).Photo).Rect.Left;
  a.BatterStartTop = t.Get(BatterMarker(box).Picture).Rect.Top;
  return true;
}

double GroundBallFactor() {
  const PlayView& v = ShownPlay();
  double f = 1;
  // 0 marks a depth not in the list; the factor then stays 1 and no random numbers are drawn.
  double base = 0;
  switch (v.HitDepth) {
    case game::BallDepth::Short: base = 1; break;
    case game::BallDepth::Medium: base = 0.9; break;
    case game::BallDepth::Long: base = 0.75; break;
    case game::BallDepth::LongPlus: base = 0.65; break;
    default: break;
  }
  if (base > 0) {
    const double first = 0.15 * Rnd();
    f = base + first - 0.15 * Rnd();
  }
  // Before the random shifts, a medium ball to the pitcher gives 0.9 * 1.5 = 1.35, and a bang-bang
  // kind raises that to 1.62.
  if (v.FielderPosition == 1 || v.FielderPosition == 2) f *= 1.5;
  if (play::BangKind(game::Game().Play.Result)) f *= 1.2;
  return f;
}

// The flight kind's share of the steps.
double KindFactor(double& count) {
  // The factor is returned, but a walk or hit batsman also rewrites `count` itself through the
  // reference.
  const PlayView& v = ShownPlay();
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  using RC = ResultCode;
  switch (v.AnimResultCode) {
    case RC::Single: return 0.9;
    case RC::Double:
    case RC::Triple: return 0.8 + 0.1 * Rnd();
    case RC::HomeRun: return 0.8 + 0.2 * Rnd();
    case RC::Walk:
    case RC::HitByPitch: {
      const int line = a.AnimPlayLine;
      const double d = std::hypot(v.Cues.PlayBallLeft[line] - a.BatterStartLeft, v.Cues.PlayBallTop[line] - a.BatterStartTop);
      // The batter's way to his end point sets the pace here, not the ball's: 2000 twips without
      // an arc make 50 steps.
      count = 0.025 * (d + std::abs(a.BallArcHeight));
      return 1;
    }
    case RC::GroundBall:
    case RC::BangBangSafe:
    case RC::GroundBallError: return GroundBallFactor();
    case RC::LineOut: {
      double f = 0.85 - 0.1 * Rnd();
      if (v.LineOutVariantFlag == 1) f *= 1.1 + 0.2 * Rnd();
      // Positions above 6 are the outfielders; a liner to them takes fewer steps for its distance.
      if (v.FielderPosition > 6) f *= 0.85;
      return f;
    }
    case RC::PopOut: {
      double f = 1.1 + 0.1 * Rnd();
      if (v.FielderPosition == 2) f *= 1.1 + 0.2 * Rnd();
      if (g.Play.PlayEventFlagA == 1) f *= 1.1 + 0.1 * Rnd();
      return f;
    }
    case RC::FlyOut: {
      double f = 1.15 * (0.9 - 0.1 * Rnd());
      if (g.Play.FlyPhraseFlag == 1) f *= 1.1 + 0.1 * Rnd();
      if (v.HitDepthDetail == game::BallDepth::Long) f *= 1.1;
      if (v.HitDepthDetail == game::BallDepth::LongPlus || v.HitDepthDetail == game::BallDepth::LongPlusPlus) f *= 1.15;
      return f;
    }
    default: return 1;
  }
}

// The runners inside the window; off it a marker stands for nobody.
bool InsideWindow(const TwipsRect& r) {
  const GameScreenState& s = Screen();
  return r.Left > 0 && r.Top > 0 && r.Left < s.WindowWidth && r.Top < s.WindowHeight;
}

void MoveFielders(const TwipsRect& park) {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const double n = a.AnimStepCount;
  for (int p = 1; p <= 9; ++p) {
    // A target of 0 or less means the fielder has none. The catcher needs at least 100 to be
    // moved.
    if (a.FielderMarkerLeft[p] <= 0 || (p == 2 && a.FielderMarkerLeft[p] < 100)) continue;
    const MarkerControls& m = FielderMarker(p);
    const TwipsRect label = t.Get(m.Label).Rect;
    const TwipsRect picture = t.Get(m.Picture).Rect;
    double left = label.Left + (a.FielderMarkerLeft[p] - a.FielderStartLeft[p]) / n;
    const double top = picture.Top + (a.FielderMarkerTop[p] - a.FielderStartTop[p]) / n;
    // Keeps the marker at least 20 twips from the left and 300 from the park's right edge,
    // whatever his end point says.
    left = std::min(std::max(left, 20.0), park.Left + park.Width - 300);
    // Skips a marker that wouldn't move, and one that would reach the top 20 twips.
    if ((left == label.Left && top == picture.Top) || top <= 20) continue;
    a.MarkerMoveLeft = left;
    a.MarkerMoveTop = top;
    MoveFielderMarker(p);
  }
}

void MoveRunners() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const game::PlayLineCues& cues = ShownPlay().Cues;
  const int line = a.AnimPlayLine;
  const ResultCode r = game::Game().Play.Result;
  // On a grounder only forced runners set off with the ball; on a good or bad bunt the others may
  // run as well.
  const bool forcedOnly = play::GroundKind(r) && r != ResultCode::GoodBunt && r != ResultCode::BadBunt;
  for (int k = 1; k <= 3; ++k) {
    const TwipsRect label = t.Get(RunnerMarker(k).Label).Rect;
    if (!InsideWindow(label) || cues.PlayPathTop(line, k) <= 0) continue;
    if (forcedOnly && !RunnerForced(k)) continue;
    // One equal share of the way is added to the label's present place, so the starts in
    // PrepareLine and the step count must not change during the loop.
    a.MarkerMoveLeft = label.Left + (cues.PlayPathLeft(line, k) - a.RunnerStartLeft[k]) / a.AnimStepCount;
    a.MarkerMoveTop = label.Top + (cues.PlayPathTop(line, k) - a.RunnerStartTop[k]) / a.AnimStepCount;
    MoveRunnerMarker(k);
  }
}

void MoveBatter() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const game::PlayLineCues& cues = ShownPlay().Cues;
  const int line = a.AnimPlayLine;
  // A zero end point means the batter stays in his box.
  if (cues.PlayBallLeft[line] <= 0 || cues.PlayBallTop[line] <= 0) return;
  const MarkerControls& m = BatterMarker(play::BatterBoxShown());
  a.MarkerMoveLeft = t.Get(m.Label).Rect.Left + (cues.PlayBallLeft[line] - a.BatterStartLeft) / a.AnimStepCount;
  a.MarkerMoveTop = t.Get(m.Picture).Rect.Top + (cues.PlayBallTop[line] - a.BatterStartTop) / a.AnimStepCount;
  MoveBatterMarker();
}

// The ball and its shadow for this step; returns the extra pause frames.
int MoveBallAndShadow(const TwipsRect& park) {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  using RC = ResultCode;
  const int extra = BallHeightAtStep();
  a.PeerBallLeft = a.BallTargetLeft;
  a.PeerBallTop = a.BallTargetTop;
  const TwipsRect shadow = t.Get("BlackBall").Rect;
  const TwipsRect ball = t.Get("Ball").Rect;
  const double n = a.AnimStepCount;
  const bool last = a.AnimStep >= n;
  // The shadow runs straight along the ground from flight start to target in equal shares.
  double left = shadow.Left + (a.BallTargetLeft - a.FlightStartLeft) / n;
  const double top = shadow.Top + (a.BallTargetTop - a.FlightStartTop) / n;
  const RC r = g.Play.Result;
  // After these pitches there is no batted ball to show, so ball and shadow both go out of sight.
  if (play::Any(r, {RC::Walk, RC::HitByPitch, RC::IntentionalWalk}) || play::LooseBallKind(r)) left = kOutOfSight;
  left = std::min(left, park.Left + park.Width - 100);
  if (g.Play.GrounderVariantFlag) {
    const TwipsRect pitcher = t.Get(FielderMarker(1).Picture).Rect;
    const TwipsRect mound = t.Get(FielderMarker(1).Frame).Rect;
    // Tops grow downwards, so this holds while the ball is still on the plate's side of the
    // pitcher's middle. Until then it is drawn towards the mound, and the place and step are
    // noted. Past him the rest is shared out: noted at step 10 of 30 with 600 twips to go, it
    // moves 30 a step.
    if (ball.Top > pitcher.Top + pitcher.Height / 2) {
      left = (mound.Left + mound.Width / 2 + ball.Left - ball.Width / 2) / 2;
      a.GrounderPassLeft = left;
      a.GrounderPassStep = a.AnimStep;
    } else if (a.AnimStep < n) {
      left = ball.Left + (a.GrounderLandingLeft - a.GrounderPassLeft) / (n - a.GrounderPassStep);
    }
  }
  if (left != shadow.Left || top != shadow.Top) t.Move("BlackBall", left, top);
  const TwipsRect catcher = t.Get(FielderMarker(2).Frame).Rect;
  // The speed label sits under the catcher, so it goes once the shadow drops more than a tenth of
  // his frame's height below that frame.
  if (top > catcher.Top + 1.1 * catcher.Height) t.SetVisible("PitchSpeedRadarOnField", false);
  // On the last step the height is dropped, so the ball comes down exactly on its shadow's spot.
  if (last) a.PathRatio = 0;
  // An arc of -1500 at ratio 0.4 puts the ball 600 twips above the shadow.
  const double ballTop = last ? top : top + a.BallArcHeight * a.PathRatio;
  if (left != ball.Left || ballTop != ball.Top) MoveBall(left, ballTop);
  return extra;
}

void MovementLoop() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const TwipsRect park = t.Get("ParkImage").Rect;
  const bool walk = game::Game().Play.Result == ResultCode::IntentionalWalk;
  for (a.AnimStep = 1; a.AnimStep <= a.AnimStepCount; ++a.AnimStep) {
    if (a.AnimStep >= a.AnimStepCount) t.SetVisible("BlackBall", false);
    // On an intentional walk the fielders stand still while batter and runners move up.
    if (!walk) MoveFielders(park);
    MoveRunners();
    MoveBatter();
    const int extra = MoveBallAndShadow(park);
    if (a.AnimStepCount >= 10) a.FrameRefreshRequest = true;
    AnimationFrameStep();
    // Extra frames pass with everything in place, which reads as a pause in the flight.
    for (int i = 0; i < extra; ++i) AnimationFrameStep();
  }
}

int Floor(double value) { return static_cast<int>(std::floor(value)); }

void GroundRuleBounce() {
  AnimationState& a = Animation();
  const TwipsRect ball = GameScreen().Get("Ball").Rect;
  a.MoveStartLeft = ball.Left;
  a.MoveStartTop = ball.Top;
  // At speed factor 1 the ball rises 1000 twips in 20 frames of 50. The floor of 1 keeps the
  // division below valid.
  const int count = std::max(1, Floor(20 * a.AnimSpeedFactor));
  for (int i = 1; i <= count; ++i) {
    MoveBall(a.MoveStartLeft, GameScreen().Get("Ball").Rect.Top - 1000.0 / count);
    AnimationFrameStep();
  }
}

void RunnersBackAfterLineOut() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  game::PlayLineCues& cues = ShownPlay().Cues;
  const int line = a.AnimPlayLine;
  for (int k = 1; k <= 3; ++k) {
    const TwipsRect label = t.Get(RunnerMarker(k).Label).Rect;
    // The runners have moved since PrepareLine, so their starts are taken anew for the way back to
    // their bases.
    a.RunnerStartLeft[k] = label.Left;
    a.RunnerStartTop[k] = label.Top;
    cues.PlayPathLeft(line, k) = play::Whole(Base(k).Left);
    cues.PlayPathTop(line, k) = play::Whole(Base(k).Top);
  }
  const int count = std::max(5, Floor(a.AnimStepCount * a.AnimSpeedFactor));
  for (int i = 1; i <= count; ++i) {
    for (int k = 1; k <= 3; ++k) {
      // An empty base has no runner to bring back.
      if (game::Game().Counts.RunnerOnBase[k] < 1) continue;
      const TwipsRect picture = t.Get(RunnerMarker(k).Picture).Rect;
      a.MarkerMoveLeft = picture.Left + (Base(k).Left - a.RunnerStartLeft[k]) / count;
      a.MarkerMoveTop = picture.Top + (Base(k).Top - a.RunnerStartTop[k]) / count;
      MoveRunnerMarker(k);
    }
    AnimationFrameStep();
  }
}

// The ball stays red until it is coloured again; AnimatePitch turns it white for the next pitch.
void RedBall() {
  ScreenTable& t = GameScreen();
  t.SetColors("Ball", t.Get("Ball").Fore, kRed);
}

void MisplayRoll() {
  ScreenTable& t = GameScreen();
  const double first = Rnd();
  // One sideways drift serves all 15 frames: draws of 0.2 and 0.7 give 10 twips to the right each
  // time, 150 in all. The ball also climbs a fifth of its height per frame, three heights
  // altogether.
  const double j = 20 * (Rnd() - first);
  for (int i = 0; i < 15; ++i) {
    RedBall();
    const TwipsRect ball = t.Get("Ball").Rect;
    MoveBall(ball.Left + j, ball.Top - 0.2 * ball.Height);
    AnimationFrameStep();
  }
}

// Joins neighbouring hit locations into one fence area: 43 and 4 both give 89, 56 and 6 both give
// 78. A location not listed is its own area.
int FenceAreaToward(int hl) {
  switch (hl) {
    case 3: case 30: return 90;
    case 43: case 4: return 89;
    case 5: case 50: return 70;
    case 56: case 6: return 78;
    case 1: case 64: return 8;
    default: return hl;
  }
}

void BallToTheFence() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const game::GameState& g = game::Game();
  const Point fence = play::FenceFoot(FenceAreaToward(ShownPlay().HitLocation));
  // Without a fence point nothing moves, and the batter isn't marked as having reached first here.
  if (fence.Left <= 0 || fence.Top <= 0) return;
  const MarkerControls& m = BatterMarker(play::BatterBoxShown());
  a.BatterStartLeft = t.Get(m.Label).Rect.Left;
  a.BatterStartTop = t.Get(m.Label).Rect.Top;
  const store::PlayerRecord* batter = ShownPlayer(g.Counts.BattingSide, g.Records.VideoBatterSlot);
  // The share of the way from first towards second: a BaseRun of 8 and a draw of 0.5 give 0.12 +
  // 0.02 + 0.16 = 0.30. An unknown batter counts as 0.
  const double f = 0.12 + 0.04 * Rnd() + 0.02 * (batter != nullptr ? batter->BaseRun : 0);
  const Point rounding = play::Blend(f, Base(2), 1 - f, Base(1));
  a.BatterReachedFirst = true;
  const TwipsRect ball = t.Get("Ball").Rect;
  a.MoveStartLeft = ball.Left;
  a.MoveStartTop = ball.Top;
  // One step for each 20 twips of height between ball and fence, sideways distance not counted:
  // 3000 twips make 150 steps before the speed factor.
  int count = std::max(5, Floor(std::abs(ball.Top - fence.Top)) / 20);
  count = std::max(5, Floor(count * a.AnimSpeedFactor));
  for (int i = 1; i <= count; ++i) {
    const TwipsRect now = t.Get("Ball").Rect;
    MoveBall(now.Left + (fence.Left - a.MoveStartLeft) / count, now.Top + (fence.Top - a.MoveStartTop) / count);
    const TwipsRect label = t.Get(m.Label).Rect;
    a.MarkerMoveLeft = label.Left + (rounding.Left - a.BatterStartLeft) / count;
    a.MarkerMoveTop = label.Top + (rounding.Top - a.BatterStartTop) / count;
    MoveBatterMarker();
    AnimationFrameStep();
  }
}

void ReboundOffTheWall() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const PlayView& v = ShownPlay();
  AnimationFrameStep();
  const TwipsRect ball = t.Get("Ball").Rect;
  const double u = a.DisplayValue;
  // Draws a distance with a bound of about half the display value; 200 gives a bound of 101. The
  // clamp keeps the bound between 1 and 32767.
  const auto reach = [u] { return R(std::clamp(play::Whole(1 + 0.5 * u), 1, 32767)); };
  a.BallTargetLeft = ball.Left + 0.2 * u + reach();
  if (Chance(2)) a.BallTargetLeft = ball.Left - (reach() + 0.2 * u);
  const int fp = v.FielderPosition;
  const int hl = v.HitLocation;
  const double aside = reach() + 0.2 * u;
  // Where the fielder and the hit location fix the side, the rebound goes that way and the chance
  // above no longer counts.
  if ((fp == 8 && hl == 89) || (fp == 7 && hl == 78)) a.BallTargetLeft = ball.Left - aside;
  if ((fp == 8 && hl == 78) || (fp == 9 && hl == 89)) a.BallTargetLeft = ball.Left + aside;
  a.BallTargetTop = ball.Top + 0.2 * u + reach();
  a.BallTargetTop = ball.Top + u;
  a.FlightStartLeft = ball.Left;
  a.FlightStartTop = ball.Top;
  const double distance = std::hypot(a.BallTargetLeft - ball.Left, a.BallTargetTop - ball.Top);
  // One step per 20 twips, so 400 twips take 20 steps at factor 1.
  const int count = std::max(5, Floor(Floor(0.05 * distance) * a.AnimSpeedFactor));
  for (int i = 1; i <= count; ++i) {
    const TwipsRect shadow = t.Get("BlackBall").Rect;
    const double left = shadow.Left + (a.BallTargetLeft - a.FlightStartLeft) / count;
    const double top = shadow.Top + (a.BallTargetTop - a.FlightStartTop) / count;
    t.Move("BlackBall", left, top);
    // A rebound has no height, so the ball lies right on its shadow.
    MoveBall(left, top);
    AnimationFrameStep();
  }
}

void ClosingSequences() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  PlayView& v = ShownPlay();
  ScreenTable& t = GameScreen();
  using RC = ResultCode;
  const RC r = g.Play.Result;
  const int line = a.AnimPlayLine;
  if (r == RC::Double && v.Double == game::DoubleKind::GroundRuleFly) GroundRuleBounce();
  const bool runnersOn = g.Counts.RunnerOnBase[1] >= 1 || g.Counts.RunnerOnBase[2] >= 1 || g.Counts.RunnerOnBase[3] >= 1;
  // With the third out the inning is over and nobody has to return.
  if (r == RC::LineOut && g.Counts.Outs < 3 && runnersOn) RunnersBackAfterLineOut();
  // A booted grounder is left out, as is a play already finished; the red ball below is for the
  // other errors.
  const bool fieldingError = v.AnimResultCode == RC::GroundBallError && g.Play.Error != game::ErrorKind::Boot &&
                             g.Play.BootFlag != 1 && !g.Scoring.PlayFinished;
  if (play::Any(r, {RC::FlyOutError, RC::PopOutError, RC::FoulError}) || fieldingError) {
    RedBall();
    for (int i = 0; i < 5; ++i) AnimationFrameStep();
  }
  if (r == RC::Single || v.BangBangPlay) a.BatterReachedFirst = true;
  // On these infield plays the marker's own place decides: level with first base or above it, and
  // no further left than second, he has got there.
  if (play::Any(r, {RC::GroundBallError, RC::GroundBall, RC::BangBangSafe, RC::BangBang})) {
    const TwipsRect picture = t.Get(BatterMarker(play::BatterBoxShown()).Picture).Rect;
    if (picture.Top <= Base(1).Top && picture.Left >= Base(2).Left) a.BatterReachedFirst = true;
  }
  const bool misplayed = g.Play.Single.OutfieldError != game::OutfieldErrorKind::None;
  if (misplayed && r == RC::Single && g.Play.OutfieldErrorFlag && !g.Scoring.PlayFinished) MisplayRoll();
  if (v.BallDownTheLine == 1) BallToTheFence();
  // A single off the wall borrows the extra-base flag so that the rebound below is played for it
  // too. A ball down the line has already run to the fence and gets none.
  if (r == RC::Single && g.Play.BattedBallType == game::BattedBall::OffWall) v.ExtraBaseHitFlag = 1;
  if (v.ExtraBaseHitFlag == 1 && v.BallDownTheLine != 1) ReboundOffTheWall();
  // Comes after the fence and rebound sequences, so the batter's turn starts with the ball at its
  // final place.
  if (r == RC::Single) AnimateSingleTurn();
  if (r == RC::GroundBallError && g.Counts.RunnerOnBase[2] == g.Counts.CurrentBatter) {
    v.Cues.PlayMarkerCode[line] = kRunnersAndBatter;
    v.Cues.PlayBallLeft[line] = play::Whole(Base(1).Left);
    v.Cues.PlayBallTop[line] = play::Whole(Base(1).Top);
  }
  if (play::Any(r, {RC::FlyOut, RC::PopOut, RC::LineOut})) {
    AnimationFrameStep();
    AnimationFrameStep();
  }
}

}  // namespace

int PlayStepCount(double distance) {
  const game::GameState& g = game::Game();
  const PlayView& v = ShownPlay();
  AnimationState& a = Animation();
  // One step per 80 twips, with 0.7 of the arc's height added: 4000 twips and an arc of 1500 give
  // 5050 / 80, about 63 steps.
  double count = (distance + 0.7 * std::abs(a.BallArcHeight)) / 80;
  // A foul tip and a dinged catcher take a short drawn count, whatever the distance.
  if (g.Play.Result == ResultCode::Foul && v.FoulKind == game::FoulKind::Tip) count = R(10) + 8;
  if (g.Play.Result == ResultCode::CatcherDinged) count = R(6) + 6;
  if (v.BuntOn) {
    // A bunt is slowed 1.5 times when foul and 2.25 times otherwise.
    count *= 1.5;
    if (g.Play.Result != ResultCode::Foul) count *= 1.5;
  }
  // For a walk KindFactor replaces `count` while it runs. C++17 evaluates the right side of a
  // compound assignment first, so the new count is the one multiplied.
  count *= KindFactor(count);
  const double first = 0.05 * Rnd();
  count *= 1 + first - 0.05 * Rnd();
  return std::max(5, Floor(count * a.AnimSpeedFactor));
}

void AnimatePlay() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  PlayView& v = ShownPlay();
  if (g.ZoomTarget.View() != "N" || g.Play.Result == ResultCode::CatcherInterference) return;
  if (v.BuntOn && v.StrikeoutVariantFlag == 1) return;
  // Cleared for each play, so that no bounce of an earlier ball carries over.
  a.BounceSetupDone = false;
  a.BounceSteps = {};
  FindHitFenceLine();
  if (!PrepareLine()) return;
  SetRunnerEndPoints();
  // The arc starts at 0 because PlayStepCount reads it even when the setup gives this play none.
  a.BallArcHeight = 0;
  ChooseFlightKind();
  PlaceCollidingFielders();
  SetBallFlight();
  SetFlightFielderEnds();
  SecondFielderAndCovers();
  SetFenceLineForFlight();
  AdjustGrounderRunner();
  CatcherAndBuntCovers();
  AdjustRunnerEndPoints();
  SetGrounderSteering();
  LateFielderRules();
  if (KeepLandingInPark()) FielderAtParkBottom();
  FoulHomeRunAndLineLimits();
  CatcherBallShortOfPlate();
  CatcherAtShortBall();
  const TwipsRect ball = GameScreen().Get("Ball").Rect;
  // Measured after the whole setup, since the distance depends on the ball target those calls
  // leave behind.
  a.AnimStepCount = PlayStepCount(std::hypot(a.BallTargetLeft - ball.Left, a.BallTargetTop - ball.Top));
  MovementLoop();
  ClosingSequences();
}

}  // namespace zephra::gamescreen
