/*
 * Plays the mishap cues of the shown line by moving the ball, its shadow and one fielder's marker
 * in the screen table. Each scene looks up its cue at `AnimPlayLine`, so that line must be set
 * before the call. The bobble and the chase do nothing for a position outside 1..9. For loose-ball
 * results the chase instead rewrites the line's cues and runs the batted-ball animation again,
 * with `LooseBallRerun` set for just that call. The ball's colour carries over between scenes: the
 * roll leaves it red and a finished chase turns it white.
 */
#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/base_play/base_play.h"
#include "gamescreen/presentation/display_draws.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/scenes/scenes.h"
#include "gamescreen/screen_table.h"

// The fielding mishaps: a bobble, a throw that gets away, and the fielder
// who runs the ball down.
namespace zephra::gamescreen {

namespace {

using game::ResultCode;

constexpr int kRunnersOnly = 13;
constexpr int kBobbleHops = 11;
constexpr double kHopSeconds = 0.1;
constexpr double kChaseDelaySeconds = 0.2;
constexpr double kRollDown = 25;
constexpr double kRollLeftPastThird = -30;

int Line() { return Animation().AnimPlayLine; }

// Passes the present fore colour back in, so only the ball's fill changes.
void SetBallColor(std::int32_t color) {
  ScreenTable& t = GameScreen();
  t.SetColors("Ball", t.Get("Ball").Fore, color);
}

// The later lines repeat a loose ball's advance: shown once, on this line.
void ShowAdvancesOnce() {
  const game::GameState& g = game::Game();
  game::PlayLineCues& cues = ShownPlay().Cues;
  const int line = Line();
  // The cue arrays end at the capacity, so a longer play is cut there.
  const int last = std::min(g.Play.PlayLineCount, game::kPlayLineCapacity);
  for (int i = 1; i <= 3; ++i) {
    // A base whose runner still matches its player slot has no advance to show.
    if (g.Counts.RunnerOnBase[i] == g.Scoring.RunnerPlayerSlots[i]) continue;
    // The runner of base i heads for base i + 1, where 4 is home.
    const play::Point next = play::Base(i + 1);
    cues.PlayPathLeft(line, i) = play::Whole(next.Left);
    cues.PlayPathTop(line, i) = play::Whole(next.Top);
    for (int later = line + 1; later <= last; ++later) {
      // Both sides go through `Whole`, so the stored and the computed value can match exactly.
      // Only the left coordinate is compared; a match clears the runner's path and that line's
      // marker code.
      if (cues.PlayPathLeft(later, i) != play::Whole(next.Left)) continue;
      cues.PlayPathLeft(later, i) = 0;
      cues.PlayPathTop(later, i) = 0;
      cues.PlayMarkerCode[later] = 0;
    }
  }
}

}  // namespace

void AnimateBobble() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const int p = ShownPlay().Cues.PlayBobblePosition[Line()];
  if (p < 1 || p > 9) return;
  t.SetVisible("BlackBall", false);
  const MarkerControls& m = FielderMarker(p);
  // The pitcher's marker sets the scale for whichever fielder bobbles.
  const double reach = 0.3 * t.Get(FielderMarker(1).Picture).Rect.Height;
  const TwipsRect home = t.Get(m.Picture).Rect;
  const ResultCode r = g.Play.Result;
  double hops = kBobbleHops;
  // Ground balls get 5 to 7 hops instead of 11.
  if (r == ResultCode::GroundBall || r == ResultCode::GroundBallError) hops = R(3) + 4;
  // `hops` stays fractional and the loop takes its whole part: 11 * 0.7 = 7.7 runs 7 hops, 5 * 0.7
  // = 3.5 runs 3.
  if (g.Scoring.PlayFinished) hops *= 0.7;
  for (int k = 1; k <= hops; ++k) {
    // The difference of two draws centres the jitter on zero. Keeping the first in a local fixes
    // the order of the draws, which C++ leaves open for the operands of a minus.
    const double across = Rnd();
    double left = t.Get(m.Label).Rect.Left + reach * (across - Rnd());
    const double down = Rnd();
    double top = t.Get(m.Picture).Rect.Top + reach * (down - Rnd());
    // The jitter starts from the present position, so without this clamp the hops could add up and
    // carry the fielder away from his spot.
    left = std::clamp(left, home.Left - reach, home.Left + reach);
    top = std::clamp(top, home.Top - reach, home.Top + reach);
    // Only an unshortened bobble gets to this hop, which sets the marker back where it began.
    if (k == kBobbleHops) {
      left = home.Left;
      top = home.Top;
    }
    a.MarkerMoveLeft = left;
    a.MarkerMoveTop = top;
    MoveFielderMarker(p);
    // Read after the move, so the ball follows the fielder's new place.
    const TwipsRect shape = t.Get(m.Frame).Rect;
    const TwipsRect ball = t.Get("Ball").Rect;
    const double w = ball.Width;
    const double spread = Rnd() * w;
    // The ball's left edge falls between 0.6 of its width left of the frame's middle and 0.7 right
    // of it.
    const double ballLeft = shape.Left + shape.Width / 2 - 0.3 * w + spread - 0.3 * Rnd() * w;
    t.Move("Ball", ballLeft, shape.Top - ball.Height * (0.5 + 0.3 * Rnd()));
    // Changes between red and white at each hop, so the ball flickers while it is loose.
    SetBallColor(t.Get("Ball").Back == kRed ? kWhite : kRed);
    SceneWait(kHopSeconds);
  }
  t.SetVisible("BlackBall", true);
}

void AnimateBallGetsAway() {
  ScreenTable& t = GameScreen();
  // Four to six steps at factor 1, so the ball rolls 100 to 150 twips down.
  const int count = static_cast<int>(std::floor((R(3) + 3) * Animation().AnimSpeedFactor));
  const double aside = ShownPlay().PlayLooseBallBase[Line()] == 3 ? kRollLeftPastThird : 0;
  for (int step = 1; step <= count; ++step) {
    SetBallColor(kRed);
    // Ball and shadow are both placed from this one reading. Past third, a ball at 1000 goes to
    // 970 and its shadow to 940.
    const TwipsRect ball = t.Get("Ball").Rect;
    t.Move("Ball", ball.Left + aside, ball.Top + kRollDown);
    // The shadow rolls beside the ball, on the ground under it.
    t.Move("BlackBall", ball.Left + aside + aside, ball.Top + kRollDown);
    AnimationFrameStep();
    AnimationFrameStep();
  }
}

void AnimateFielderChase() {
  const game::GameState& g = game::Game();
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const PlayView& v = ShownPlay();
  const ResultCode r = g.Play.Result;
  // These two results have no chase, and the ball keeps its colour.
  if (g.IsInternetClient && r == ResultCode::HomeRun) return;
  if (r == ResultCode::Double && v.Double == game::DoubleKind::GroundRuleFly) return;
  if (play::LooseBallKind(r) && r != ResultCode::Balk) {
    // The marker code and the paths must be in place before the rerun, which shows this same line.
    ShownPlay().Cues.PlayMarkerCode[Line()] = kRunnersOnly;
    ShowAdvancesOnce();
    a.LooseBallRerun = true;
    AnimateBattedBallPlay();
    a.LooseBallRerun = false;
    return;
  }
  const int p = v.Cues.PlayChasePosition[Line()];
  if (p < 1 || p > 9) return;
  if (v.FielderPosition <= 6) SceneWait(kChaseDelaySeconds);
  const MarkerControls& m = FielderMarker(p);
  const bool photo = play::PhotoIcons();
  const TwipsRect picture = t.Get(m.Picture).Rect;
  a.MoveStartLeft = picture.Left;
  a.MoveStartTop = picture.Top;
  const TwipsRect ball = t.Get("Ball").Rect;
  // Aims half a ball up and left of the ball's corner. With photos the picture is centred across
  // the ball instead: ball left 1000, width 60 and picture width 300 give 1000 + 30 - 150 = 880.
  play::Point target{ball.Left - 0.5 * ball.Width, ball.Top - 0.5 * ball.Height};
  if (photo) {
    target.Top -= t.Get(FielderMarker(1).Picture).Rect.Height / 2;
    target.Left = ball.Left + ball.Width / 2 - picture.Width / 2;
  }
  const double distance = std::hypot(target.Left - a.MoveStartLeft, target.Top - a.MoveStartTop);
  // A run of 1000 twips takes 15 steps at factor 1. Below about 67 twips the count is 0: the
  // fielder stays put and only the ball's colour changes.
  const int count = static_cast<int>(std::floor(0.015 * distance * a.AnimSpeedFactor));
  for (int step = 1; step <= count; ++step) {
    const TwipsRect from = photo ? t.Get(m.Photo).Rect : t.Get(m.Label).Rect;
    const double left = from.Left + (target.Left - a.MoveStartLeft) / count;
    const double top = (photo ? from.Top : t.Get(m.Picture).Rect.Top) + (target.Top - a.MoveStartTop) / count;
    if (photo) {
      // In the photo style the parts are moved here one by one, and the frame is centred last
      // because it takes its place from the moved photo.
      t.Move(m.Picture, left, top);
      t.Move(m.Label, left, top);
      t.Move(m.Photo, left, top);
      t.CentreOn(m.Frame, m.Photo);
    } else {
      a.MarkerMoveLeft = left;
      a.MarkerMoveTop = top;
      MoveFielderMarker(p);
    }
    // Keeps the ball drawn over the arriving fielder.
    t.Raise("Ball");
    // No frame passes after the last step, so the scene ends as soon as he arrives.
    if (step < count) {
      AnimationFrameStep();
      AnimationFrameStep();
    }
  }
  SetBallColor(kWhite);
}

}  // namespace zephra::gamescreen
