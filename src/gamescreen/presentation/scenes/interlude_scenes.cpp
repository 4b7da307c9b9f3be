/*
 * Steps markers across the field for two interludes that block until they are done. Both read
 * their start and target rectangles from the screen table, put each new position in the shared
 * `MarkerMoveLeft` and `MarkerMoveTop`, call the matching marker move, and then let one animation
 * frame pass. The position must be stored before the move call. `AnimSpeedFactor` scales the
 * number of steps, not the distance covered. A leaving player is first resolved from his code, and
 * an unknown code ends that scene before anything moves.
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
#include "gamescreen/presentation/scenes/scenes.h"
#include "gamescreen/screen_table.h"

// The scenes between plays: the catcher's visit to the mound and a player
// leaving the field.
namespace zephra::gamescreen {

namespace {

constexpr int kBatter = 100;
constexpr int kBlinks = 5;
constexpr double kBlinkSeconds = 0.2;
// Twips past the park's edge, so the walk ends out of view.
constexpr double kOffTheEdge = 500;
constexpr double kBackAtTheMoundSeconds = 1.0;

int Floor(double value) { return static_cast<int>(std::floor(value)); }

// The marker's label picture, and what blinks: the photo in the "Player
// Photo" style.
struct Leaver {
  std::string Picture;
  std::string Blinking;
  int Side = 0;
};

// Batter and runner codes belong to the batting side, 1..9 to the fielding side. Another code
// gives an empty `Picture`, which the caller takes as nobody to show.
Leaver LeaverOf(int code) {
  const game::GameCounts& c = game::Game().Counts;
  const bool photo = play::PhotoIcons();
  const MarkerControls* m = nullptr;
  int side = c.BattingSide;
  if (code == kBatter) {
    m = &BatterMarker(play::BatterBoxShown());
  } else if (code >= kBatter + 1 && code <= kBatter + 3) {
    m = &RunnerMarker(code - kBatter);
  } else if (code >= 1 && code <= 9) {
    m = &FielderMarker(code);
    side = c.FieldingSide;
  } else {
    return {};
  }
  return {m->Picture, photo ? m->Photo : m->Picture, side};
}

// Tells runners from fielders only by being above 100, so it relies on `LeaverOf` having turned
// away other codes first.
void MoveLeaver(int code) {
  if (code == kBatter) {
    MoveBatterMarker();
  } else if (code > kBatter) {
    MoveRunnerMarker(code - kBatter);
  } else {
    MoveFielderMarker(code);
  }
}

}  // namespace

void AnimateMoundVisit() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const TwipsRect catcher = t.Get(FielderMarker(2).Picture).Rect;
  const TwipsRect pitcher = t.Get(FielderMarker(1).Picture).Rect;
  const play::Point start{catcher.Left, catcher.Top};
  // 1.2 heights below the pitcher's top leaves a gap of a fifth of his picture: at height 300 the
  // catcher stops 60 under it.
  const play::Point target{pitcher.Left, pitcher.Top + 1.2 * pitcher.Height};
  int count = Floor(30 * a.AnimSpeedFactor);
  for (int step = 1; step <= count; ++step) {
    // Each step adds an equal share to the position read back from the table. A count of 0 skips
    // the loop, so the division never sees it.
    const TwipsRect now = t.Get(FielderMarker(2).Picture).Rect;
    a.MarkerMoveLeft = now.Left + (target.Left - start.Left) / count;
    a.MarkerMoveTop = now.Top + (target.Top - start.Top) / count;
    MoveFielderMarker(2);
    AnimationFrameStep();
  }
  // A talk of one to two seconds.
  SceneWait((1000 + R(1000)) / 1000.0);
  // The factor is taken a second time: the walk back is the shorter.
  count = Floor(count * a.AnimSpeedFactor);
  for (int step = 1; step <= count; ++step) {
    const TwipsRect now = t.Get(FielderMarker(2).Picture).Rect;
    a.MarkerMoveLeft = now.Left + (start.Left - target.Left) / count;
    // The last step takes the stored top itself, so rounding over the steps cannot leave the
    // catcher off his spot. His left is restored after the wait below.
    a.MarkerMoveTop = step == count ? start.Top : now.Top + (start.Top - target.Top) / count;
    MoveFielderMarker(2);
    AnimationFrameStep();
  }
  SceneWait(kBackAtTheMoundSeconds);
  const TwipsRect back = t.Get(FielderMarker(2).Picture).Rect;
  t.Move(FielderMarker(2).Picture, start.Left, back.Top);
}

void AnimatePlayerLeavesField() {
  AnimationState& a = Animation();
  ScreenTable& t = GameScreen();
  const int code = a.LeavingMarker;
  const Leaver leaver = LeaverOf(code);
  if (leaver.Picture.empty()) return;
  const TwipsRect picture = t.Get(leaver.Picture).Rect;
  const play::Point start{picture.Left, picture.Top};
  const play::Point first = play::Base(1);
  const play::Point third = play::Base(3);
  const play::Point home = play::Base(4);
  // Side 1 goes off to the left, level with the middle between third and home; the other side goes
  // off to the right, between first and home.
  const play::Point target = leaver.Side == 1
                                 ? play::Point{-kOffTheEdge, (third.Top + home.Top) / 2}
                                 : play::Point{t.Get("ParkImage").Rect.Width + kOffTheEdge, (first.Top + home.Top) / 2};
  // Five blinks of 0.4 seconds take 2 seconds and end with the picture visible for the walk.
  for (int blink = 0; blink < kBlinks; ++blink) {
    t.SetVisible(leaver.Blinking, false);
    SceneWait(kBlinkSeconds);
    t.SetVisible(leaver.Blinking, true);
    SceneWait(kBlinkSeconds);
  }
  // Both lengths halve the sum of two tops, not their difference.
  const double reference = std::hypot(home.Left, (first.Top + home.Top) / 2);
  const double length = std::hypot(target.Left - start.Left, (target.Top + start.Top) / 2);
  // A walk as long as the reference takes 150 steps at factor 1, one twice as long 300, so the
  // pace stays even. A zero reference gives no steps instead of a division by zero.
  const int count = reference > 0 ? Floor(150 * length / reference * a.AnimSpeedFactor) : 0;
  for (int k = 1; k <= count; ++k) {
    // Weighs the fixed start and target instead of adding to the last position, so no error builds
    // up and k == count lands on the target. From 800 to -500 in 4 steps, the first gives (800 * 3
    // - 500) / 4 = 475.
    a.MarkerMoveLeft = (start.Left * (count - k) + target.Left * k) / count;
    a.MarkerMoveTop = (start.Top * (count - k) + target.Top * k) / count;
    MoveLeaver(code);
    AnimationFrameStep();
  }
}

}  // namespace zephra::gamescreen
