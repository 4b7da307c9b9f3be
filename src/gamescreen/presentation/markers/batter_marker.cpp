/*
 * Places the batter's marker where `MarkerMoveLeft` and `MarkerMoveTop` say, which the animation
 * sets before each call. The move is dropped for plays on which the batter does not run, for an
 * unknown batter's box and, on the internet remote, when it would take him back. Otherwise the
 * picture and label move first, and the photo and frame are laid out around them.
 */
#include "gamescreen/presentation/markers/batter_marker.h"

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_state.h"

// The batter's marker mover and the guards that keep it from running back.
namespace zephra::gamescreen {

namespace {

using game::ResultCode;
using play::Base;

constexpr int kBattedBallCode = 2;
// The first steps of a batted-ball line count as right of home and below it.
constexpr int kStartSteps = 3;

bool NoBatterMove() {
  const game::GameState& g = game::Game();
  const ResultCode r = g.Play.Result;
  if (g.Play.Calls.PickoffAttempt || r == ResultCode::Pickoff) return true;
  // A called pickoff also keeps the batter still, except when it ended as a catcher's pickoff.
  if (g.Play.Calls.Strategy == game::PitchStrategy::Pickoff && r != ResultCode::CatcherPickoff) return true;
  return play::LooseBallKind(r);
}

// The internet remote never draws a batter going back along his path.
bool MovesBack(const TwipsRect& picture) {
  const game::GameState& g = game::Game();
  const AnimationState& a = Animation();
  const bool start = ShownPlay().Cues.PlayMarkerCode[a.AnimPlayLine] == kBattedBallCode && a.AnimStep <= kStartSteps;
  bool right = picture.Left >= Base(4).Left;
  // The dividing height is first base's top on the right side of home and third base's top on the
  // left.
  bool below = picture.Top >= Base(right ? 1 : 3).Top;
  // During these steps `above` is false, so a single is never refused.
  if (start) right = below = true;
  const bool above = !below;
  // One picture height below first base's top, so a marker standing at the base still counts as
  // above the line.
  const double firstLine = Base(1).Top + picture.Height;
  switch (g.Play.Result) {
    case ResultCode::Double:
    case ResultCode::Triple:
      return (above && a.MarkerMoveLeft > picture.Left) || (below && a.MarkerMoveLeft < picture.Left);
    case ResultCode::GroundBall:
      return (above && a.MarkerMoveTop > firstLine) || (picture.Top < firstLine && a.MarkerMoveTop > picture.Top);
    case ResultCode::Single: return above && a.MarkerMoveTop >= firstLine;
    default: return false;
  }
}

}  // namespace

void MoveBatterMarker() {
  if (NoBatterMove()) return;
  const int box = Drawing().BatterHand;
  if (box != 1 && box != 2) return;
  ScreenTable& t = GameScreen();
  const AnimationState& a = Animation();
  const MarkerControls& m = BatterMarker(box);
  // This has to come before the moves, as it compares the picture's present place with the one
  // about to be set.
  if (game::Game().IsInternetClient && MovesBack(t.Get(m.Picture).Rect)) return;
  t.Move(m.Picture, a.MarkerMoveLeft, a.MarkerMoveTop);
  t.Move(m.Label, a.MarkerMoveLeft, a.MarkerMoveTop);
  const TwipsRect picture = t.Get(m.Picture).Rect;
  const TwipsRect label = t.Get(m.Label).Rect;
  const TwipsRect photo = t.Get(m.Photo).Rect;
  const TwipsRect frame = t.Get(m.Frame).Rect;
  if (play::PhotoIcons()) {
    t.Move(m.Photo, picture.Left + label.Width / 2 - photo.Width / 2, label.Top + label.Height / 2 - photo.Height / 2);
    // Read again, because `photo` still holds the place before the move.
    const TwipsRect placed = t.Get(m.Photo).Rect;
    t.Move(m.Frame, placed.Left + placed.Width / 2 - frame.Width / 2, placed.Top + placed.Height / 2 - frame.Height / 2);
  } else {
    // The photo's bottom edge sits on the picture's top, lowered by `FielderLabelHeight`, which
    // the marker set-up leaves at 0 outside the photo style.
    t.Move(m.Photo, label.Left + label.Width / 2 - photo.Width / 2, picture.Top - photo.Height + a.FielderLabelHeight);
    t.Move(m.Frame, label.Left + label.Width / 2 - frame.Width / 2, a.MarkerMoveTop - Drawing().MarkerShapeOffsetTop);
  }
  // The order decides what covers what: the frame lies lowest, then the label, the photo, and the
  // ball on top.
  t.Raise(m.Frame);
  t.Raise(m.Label);
  t.Raise(m.Photo);
  t.Raise("Ball");
}

}  // namespace zephra::gamescreen
