/*
 * Moves the batter, runners and fielders of the shown play in small equal steps, either to the end
 * points a line's cues hold or, on a single, to points worked out here past the next base. Both
 * animations write the next position to `MarkerMoveLeft` and `MarkerMoveTop`, call the mover of
 * that marker, and finish the step with one frame. The end points live in the shown play's cues,
 * which are changed here before the steps start. `AnimStep` is the shared loop counter that the
 * movers and the frame step also read.
 */
#include <cmath>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/markers/batter_marker.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/shown_players.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_state.h"

// The trot of a line to its end points and the turn on a single.
namespace zephra::gamescreen {

namespace {

using game::ResultCode;
using play::Base;
using play::Point;

// On a line with this marker code only the batter takes his turn on a single; the runners from
// first and second stay where they are.
constexpr int kThrowHomeOnSingle = 405;
// A runner's step this small or smaller is not drawn.
constexpr double kLeastRunnerStep = 10;

bool Stretching(game::ContinuationCode c) {
  using C = game::ContinuationCode;
  return c == C::StretchSingle || c == C::StretchDouble || c == C::StretchTriple;
}

// The internet remote's guard against a batter cutting across the diamond.
bool RemoteRefusesBatter(const TwipsRect& label, Point end) {
  if (!game::Game().IsInternetClient) return false;
  const double x = label.Left;
  const double y = label.Top;
  const Point first = Base(1), second = Base(2), third = Base(3), home = Base(4);
  // The end point is compared exactly with the base, so only a trot that ends right on third or
  // home is tested; any other end falls through and is allowed.
  if (end.Left == third.Left && end.Top == third.Top) {
    return y > third.Top || x > (first.Left + second.Left) / 2 || x < (0.3 * second.Left + 0.7 * third.Left) / 10;
  }
  if (end.Left == home.Left && end.Top == home.Top) {
    return y < third.Top || x > second.Left ||
           (x > (second.Left + third.Left) / 2 && y < (third.Top + home.Top) / 2) || x > (first.Left + second.Left) / 2;
  }
  return false;
}

// Whether the batter holds still on this step of the trot.
bool BatterHolds(const TwipsRect& label, Point end) {
  const ResultCode r = game::Game().Play.Result;
  const Point first = Base(1);
  if (play::LooseBallKind(r)) return true;
  // Tops grow downwards, so this is true once the batter is level with his end point or above it,
  // and he does not overrun it.
  if (r == ResultCode::GroundBall && label.Top <= end.Top) return true;
  // An end point at first base's left edge would take the batter of a double or triple back to
  // first.
  if ((r == ResultCode::Double || r == ResultCode::Triple) && end.Left == first.Left) return true;
  return play::BangKind(r) && end.Top == first.Top && label.Top <= end.Top;
}

void HideRunner(int base) {
  ScreenTable& t = GameScreen();
  const MarkerControls& m = RunnerMarker(base);
  t.SetVisible(m.Picture, false);
  t.SetVisible(m.Label, false);
  t.SetVisible(m.Frame, false);
  t.SetVisible(m.Photo, false);
}

// Where the markers stood before the first step. Each step adds (end - start) / count to the
// current position, so the start must be kept apart from the moving markers to keep the steps
// equal.
struct TrotStart {
  store::Array1<Point, 1, 9> Fielder{};
  store::Array1<Point, 1, 3> Runner{};
  Point Batter;
};

}  // namespace

// A stretched hit: the batter who already reached second on an earlier line
// does not trot back to first.
void KeepBatterOnSecond(int line) {
  const game::GameState& g = game::Game();
  const bool stretch = g.Play.Result == ResultCode::Double || Stretching(g.Play.Continuation);
  if (!stretch) return;
  KeepBatterOnSecondAfter(line);
}

void KeepBatterOnSecondAfter(int line) {
  const game::GameState& g = game::Game();
  game::PlayLineCues& cues = ShownPlay().Cues;
  // The game state has to show this same batter on second, and the line has to aim at first base's
  // left edge, or the cue stays as it is.
  if (g.Counts.RunnerOnBase[2] != g.Counts.CurrentBatter) return;
  if (cues.PlayBallLeft[line] != game::MarkerSpots().MarkerSpotLeft[1]) return;
  const int second = game::MarkerSpots().MarkerSpotLeft[2];
  for (int earlier = 1; earlier < line; ++earlier) {
    if (cues.PlayBallLeft[earlier] == second && cues.PlayBallTop[earlier] == game::MarkerSpots().MarkerSpotTop[2]) {
      // The cue itself is overwritten, so every later reader of this line sees second base as the
      // batter's end point.
      cues.PlayBallLeft[line] = second;
      cues.PlayBallTop[line] = game::MarkerSpots().MarkerSpotTop[2];
      return;
    }
  }
}

double BaseTrotSteps() {
  const store::SetupRecord& prefs = store::Setup();
  const game::GameState& g = game::Game();
  const bool compatible = prefs.SoundVideoCompatibilityMode == 1;
  const bool homer = g.Play.Result == ResultCode::HomeRun;
  // With a video speed of 100 the last factor is 1; speed 0 gives 0.7 and speed 200 gives 1.3. A
  // home run at speed 200 with no reductions takes 75 * 1.3 = 97.5 steps. With all three
  // reductions another result at speed 100 takes 55 * 0.8 * 0.8 * 0.8 = 28.16; the caller rounds
  // down.
  double count = homer ? 75 : 55;
  if (prefs.DiamondSize == 1) count *= 0.8;
  if (compatible && prefs.DiamondSize == 1) count *= 0.8;
  if (compatible && prefs.SoundEffectsOn == 1) count *= 0.8;
  return count * (1 + 0.003 * (prefs.ChalkBoardScale - 100));
}

void AnimateBaseTrot() {
  const game::GameState& g = game::Game();
  if (g.ZoomTarget.View() != "N" || g.Play.Result == ResultCode::CatcherInterference) return;
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const int line = a.AnimPlayLine;
  // This may rewrite the batter's end point, so it has to run before `batterEnd` is copied from
  // the cues below.
  KeepBatterOnSecond(line);
  const game::PlayLineCues& cues = ShownPlay().Cues;
  t.Raise("BlackBall");
  t.Raise("Ball");
  const int box = play::BatterBoxShown();
  TrotStart start;
  for (int p = 1; p <= 9; ++p) {
    const TwipsRect r = t.Get(FielderMarker(p).Picture).Rect;
    start.Fielder[p] = {r.Left, r.Top};
  }
  for (int k = 1; k <= 3; ++k) {
    const TwipsRect r = t.Get(RunnerMarker(k).Picture).Rect;
    start.Runner[k] = {r.Left, r.Top};
  }
  const MarkerControls& batter = BatterMarker(box);
  // With photo icons the sideways distance is measured from the photo's left edge, since the photo
  // is what the viewer sees; the height comes from the picture in both cases.
  start.Batter = {play::PhotoIcons() ? t.Get(batter.Photo).Rect.Left : t.Get(batter.Picture).Rect.Left,
                  t.Get(batter.Picture).Rect.Top};
  // Rounded down twice, after the screen scale and after the speed factor: 55 steps at scale 1 and
  // factor 0.5 give 27.5 and so 27. A result below 1 skips the loop, so nothing is divided by zero
  // and nobody moves.
  const double count = std::floor(std::floor(BaseTrotSteps() * a.FieldScaleHeight) * a.AnimSpeedFactor);
  const bool homer = g.Play.Result == ResultCode::HomeRun;
  const Point batterEnd{static_cast<double>(cues.PlayBallLeft[line]), static_cast<double>(cues.PlayBallTop[line])};
  for (a.AnimStep = 1; a.AnimStep <= count; ++a.AnimStep) {
    bool moved = false;
    // The fielders stand still on a home run.
    for (int p = 1; p <= 9 && !homer; ++p) {
      // An end point of zero or less means this fielder has no move on the line.
      if (cues.PlayThrowLeft(line, p) <= 0) continue;
      const MarkerControls& m = FielderMarker(p);
      a.MarkerMoveLeft = t.Get(m.Label).Rect.Left + (cues.PlayThrowLeft(line, p) - start.Fielder[p].Left) / count;
      a.MarkerMoveTop = t.Get(m.Picture).Rect.Top + (cues.PlayThrowTop(line, p) - start.Fielder[p].Top) / count;
      // A fielder whose next top would be 20 or less is left where he is for this step.
      if (a.MarkerMoveTop <= 20) continue;
      MoveFielderMarker(p);
      moved = true;
    }
    for (int k = 1; k <= 3; ++k) {
      const double endLeft = cues.PlayPathLeft(line, k);
      const double endTop = cues.PlayPathTop(line, k);
      const MarkerControls& m = RunnerMarker(k);
      // The control that tells whether a runner is on the picture depends on the icon style: his
      // photo with photo icons, his label otherwise.
      const bool shown = t.Get(play::PhotoIcons() ? m.Photo : m.Label).Visible;
      if (endLeft <= 0 || endTop <= 0 || !shown) continue;
      const TwipsRect label = t.Get(m.Label).Rect;
      const double stepLeft = (endLeft - start.Runner[k].Left) / count;
      const double stepTop = (endTop - start.Runner[k].Top) / count;
      // Either direction alone is enough to draw the move. Over 55 steps a distance of 1100 gives
      // 20 a step and is drawn; a distance of 400 gives about 7.3, and if the other direction is
      // as short the runner stays put for the whole trot.
      if (std::abs(stepLeft) > kLeastRunnerStep || std::abs(stepTop) > kLeastRunnerStep) {
        a.MarkerMoveLeft = label.Left + stepLeft;
        a.MarkerMoveTop = label.Top + stepTop;
        MoveRunnerMarker(k);
        moved = true;
      }
      // A runner who scores disappears on the last step, before its frame is shown. The test
      // stands outside the move, so it also holds for a runner whose steps were too small to draw.
      // On a home run the runners are not hidden here.
      if (a.AnimStep == count && !homer && endLeft == Base(4).Left) HideRunner(k);
    }
    const TwipsRect label = t.Get(batter.Label).Rect;
    const bool ends = batterEnd.Left > 0 && batterEnd.Top > 0;
    // A forced home run trot skips all three checks, the one for a missing end point included.
    const bool go = a.HomeRunTrotForced || (ends && !RemoteRefusesBatter(label, batterEnd) && !BatterHolds(label, batterEnd));
    if (go) {
      a.MarkerMoveLeft = label.Left + (batterEnd.Left - start.Batter.Left) / count;
      a.MarkerMoveTop = label.Top + (batterEnd.Top - start.Batter.Top) / count;
      MoveBatterMarker();
      moved = true;
    }
    // A step that moved nobody costs no frame and no wait.
    if (!moved) continue;
    // The frame step clears the request, so it is set again on each step. With 27 steps the window
    // can handle events at steps 5, 10, 15, 20 and 25; a trot of fewer than 10 steps does not ask
    // at all.
    a.FrameRefreshRequest = count >= 10;
    AnimationFrameStep();
  }
}

void AnimateSingleTurn() {
  AnimationState& a = Animation();
  const game::GameState& g = game::Game();
  if (a.SingleTurnShown || (a.RemoteBaseCoachShown && g.IsInternetClient)) return;
  // Set before the next test, so a play that shows no turn uses up its chance too.
  // `BatterTurnShown` is set only when the turn really goes ahead.
  a.SingleTurnShown = true;
  const PlayView& v = ShownPlay();
  if (g.Play.Result == ResultCode::GroundBallError || v.BangBangPlay || v.BangThrowToFirst == 1 || v.BuntOn) return;
  a.BatterTurnShown = true;
  const game::GameRecords& records = g.Records;
  // A slot without a player counts as speed 0, which gives the shortest turn in the formulas
  // below.
  const auto speed = [&](int slot) {
    const store::PlayerRecord* p = ShownPlayer(records.VideoBattingSide, slot);
    return p != nullptr ? p->BaseRun : 0;
  };
  const auto bonus = [](double& f, int rating) {
    if (rating >= R(10)) f += 0.1 * Rnd();
  };
  const int line = a.AnimPlayLine;
  game::PlayLineCues& cues = ShownPlay().Cues;
  const double lift = a.DisplayValue / 2;
  // `f` is the share of the way from one base to the next: 0.15 lies close to `from`. The point is
  // then raised by half of `DisplayValue`.
  const auto end = [&](double f, Point from, Point to) {
    Point p = play::Blend(f, to, 1 - f, from);
    p.Top -= lift;
    return p;
  };
  const int batterRating = speed(records.VideoBatterSlot);
  // With both draws at 0.5 and a speed of 8 this gives 0.175, then 0.175 * 1.03 = 0.18025; a
  // stretched single makes it about 0.266. A speed under 6 shortens the turn, but the batter's
  // share never falls below 0.15.
  double f = 0.15 + 0.05 * Rnd();
  f *= 1 + 0.03 * Rnd() * (batterRating - 6);
  if (g.Play.Continuation == game::ContinuationCode::StretchSingle) f = 1.2 * f + 0.05;
  bonus(f, batterRating);
  const Point batterEnd = end(std::max(f, 0.15), Base(1), Base(2));
  cues.PlayBallLeft[line] = play::Whole(batterEnd.Left);
  cues.PlayBallTop[line] = play::Whole(batterEnd.Top);
  const bool pressing = g.Counts.Outs == 2 || g.Play.Calls.HitAndRunOn || g.Play.Calls.RunAndHitOn;
  // Slot numbers repeat between the two sides, so the base comparisons below mean something only
  // while the shown side is still the one at bat.
  const bool ownSide = records.VideoBattingSide == g.Counts.BattingSide;
  const auto& slots = g.Scoring.RunnerPlayerSlots;
  const bool takesPart = cues.PlayMarkerCode[line] != kThrowHomeOnSingle;
  store::Array1<bool, 1, 2> runs{};
  if (slots[1] != 0 && takesPart) {
    const int rating = speed(slots[1]);
    double r = 0.13 + 0.05 * Rnd();
    r *= 1 + 0.02 * Rnd() * (rating - 6);
    bonus(r, rating);
    // The lower limit comes before the additions. With both draws at 0.5 and a speed of 8, 0.155 *
    // 1.02 = 0.1581 is lifted to 0.16; pressing makes it 0.268, and a runner the game already has
    // on third goes on to 0.3948.
    r = std::max(r, 0.16);
    if (v.RunnerCaughtOffBase) r += 0.07;
    if (pressing) r = 1.05 * r + 0.1;
    if (g.Counts.RunnerOnBase[3] == slots[1] && ownSide) r = 1.1 * r + 0.1;
    const Point p = end(r, Base(2), Base(3));
    // Stored as this line's path for the runner from first, which the step loop below reads back.
    cues.PlayPathLeft(line, 1) = play::Whole(p.Left);
    cues.PlayPathTop(line, 1) = play::Whole(p.Top);
    runs[1] = true;
  }
  if (slots[2] != 0 && takesPart) {
    const int rating = speed(slots[2]);
    double r = 0.17 + 0.05 * Rnd();
    r *= 1 + 0.03 * Rnd() * (rating - 6);
    bonus(r, rating);
    if (v.RunnerCaughtOffBase) r += 0.07;
    // For the runner from second the limit comes after the caught-off-base addition, unlike for
    // the runner from first.
    r = std::max(r, 0.17);
    if (pressing) r = 1.1 * r + 0.2;
    // Index 4 stands for home: the game already has this runner there, so he is drawn further
    // along.
    if (g.Counts.RunnerOnBase[4] == slots[2] && ownSide) r = 1.1 * r + 0.1;
    const Point p = end(r, Base(3), Base(4));
    cues.PlayPathLeft(line, 2) = play::Whole(p.Left);
    cues.PlayPathTop(line, 2) = play::Whole(p.Top);
    runs[2] = true;
  }
  ScreenTable& t = GameScreen();
  const int box = play::BatterBoxShown();
  const MarkerControls& batter = BatterMarker(box);
  // Taken before the loop, because the label moves with each step.
  const Point batterStart{t.Get(batter.Label).Rect.Left, t.Get(batter.Label).Rect.Top};
  store::Array1<Point, 1, 2> runnerStart{};
  for (int k = 1; k <= 2; ++k) {
    const TwipsRect r = t.Get(RunnerMarker(k).Picture).Rect;
    runnerStart[k] = {r.Left, r.Top};
  }
  // Ten steps at speed factor 1; a factor under 0.1 gives no steps, and only the cues are changed.
  const double count = std::floor(10 * a.AnimSpeedFactor);
  for (a.AnimStep = 1; a.AnimStep <= count; ++a.AnimStep) {
    a.MarkerMoveLeft = t.Get(batter.Label).Rect.Left + (cues.PlayBallLeft[line] - batterStart.Left) / count;
    a.MarkerMoveTop = t.Get(batter.Picture).Rect.Top + (cues.PlayBallTop[line] - batterStart.Top) / count;
    a.BatterReachedFirst = true;
    MoveBatterMarker();
    for (int k = 1; k <= 2; ++k) {
      // The path cues are used only for runners whose end point was worked out in this call.
      if (!runs[k]) continue;
      const TwipsRect label = t.Get(RunnerMarker(k).Label).Rect;
      a.MarkerMoveLeft = label.Left + (cues.PlayPathLeft(line, k) - runnerStart[k].Left) / count;
      a.MarkerMoveTop = label.Top + (cues.PlayPathTop(line, k) - runnerStart[k].Top) / count;
      MoveRunnerMarker(k);
    }
    AnimationFrameStep();
  }
}

}  // namespace zephra::gamescreen
