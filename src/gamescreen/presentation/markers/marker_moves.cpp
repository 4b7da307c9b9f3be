/*
 * Moves the picture, label, photo and frame of one marker as a group, and in the other direction
 * reads the standing markers to refill the spot tables. A caller first puts the target in
 * `MarkerMoveLeft` and `MarkerMoveTop`, then names the fielder or base. Both movers place picture
 * and label first, because photo and frame are computed from where those now stand. The photo
 * style centres the photo on the label's height; the other styles set it off from the picture's
 * top edge.
 */
#include <string>

#include "game/helpers/marker_spots.h"
#include "game/state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/screen_table.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

// The two marker movers and the spots derived from where the markers stand.
namespace zephra::gamescreen {

namespace {

constexpr int kPhotoStyle = 2;

int Whole(double value) { return static_cast<int>(store::RoundHalfEven(value)); }

bool PhotoStyle() { return store::Setup().ChalkboardSize == kPhotoStyle; }

}  // namespace

void MoveFielderMarker(int position) {
  ScreenTable& t = GameScreen();
  AnimationState& a = Animation();
  const DrawingState& d = Drawing();
  const MarkerControls& m = FielderMarker(position);
  t.Raise("Ball");
  // The lowest top at which the frame still fits in the park picture: a park 6000 high and a frame
  // 400 high give 5600. The limited value is written back to the shared state, so later readers of
  // `MarkerMoveTop` see it too.
  const double lowest = t.Get("ParkImage").Rect.Height - t.Get(m.Frame).Rect.Height;
  if (a.MarkerMoveTop > lowest) a.MarkerMoveTop = lowest;
  t.Move(m.Picture, a.MarkerMoveLeft, a.MarkerMoveTop);
  t.Move(m.Label, a.MarkerMoveLeft, a.MarkerMoveTop);
  const TwipsRect picture = t.Get(m.Picture).Rect;
  const TwipsRect photo = t.Get(m.Photo).Rect;
  if (PhotoStyle()) {
    const TwipsRect label = t.Get(m.Label).Rect;
    // With the picture at left 1000, a label 600 wide, a photo 400 wide and no offset, the photo
    // goes to 1000 + 300 - 200 = 1100.
    t.Move(m.Photo, picture.Left + label.Width / 2 - photo.Width / 2 + a.FielderPhotoOffset,
           label.Top + label.Height / 2 - photo.Height / 2);
    const TwipsRect placed = t.Get(m.Photo).Rect;
    const TwipsRect frame = t.Get(m.Frame).Rect;
    t.Move(m.Frame, placed.Left + placed.Width / 2 - frame.Width / 2, placed.Top + placed.Height / 2 - frame.Height / 2);
  } else {
    double top = picture.Top - photo.Height + a.FielderLabelHeight;
    // For position 2 the photo height cancels out: his photo starts at the picture's top plus
    // `FielderLabelHeight` and the frame height, so it hangs lower instead of standing above.
    if (position == 2) top += photo.Height + t.Get(m.Frame).Rect.Height;
    t.Move(m.Photo, picture.Left + picture.Width / 2 - photo.Width / 2, top);
    t.Move(m.Frame, a.MarkerMoveLeft - d.MarkerShapeOffsetLeft, a.MarkerMoveTop - d.MarkerShapeOffsetTop);
  }
  t.Raise("Ball");
}

void MoveRunnerMarker(int base) {
  ScreenTable& t = GameScreen();
  const AnimationState& a = Animation();
  const DrawingState& d = Drawing();
  const MarkerControls& m = RunnerMarker(base);
  if (base == 3 && !game::Game().Play.Calls.BuntOn) {
    const game::MarkerSpotTable& spots = game::MarkerSpots();
    const double frameTop = t.Get(m.Frame).Rect.Top;
    // Without a bunt, a runner 80 percent of the way from third to home is not pulled back up:
    // with third at top 3000 and home at 5000 the limit is 4600, so a frame at 4700 stays put for
    // a target of 4500.
    if (frameTop > a.MarkerMoveTop && frameTop > 0.8 * spots.MarkerSpotTop[4] + 0.2 * spots.MarkerSpotTop[3]) return;
  }
  t.Move(m.Picture, a.MarkerMoveLeft, a.MarkerMoveTop);
  t.Move(m.Label, a.MarkerMoveLeft, a.MarkerMoveTop);
  const TwipsRect picture = t.Get(m.Picture).Rect;
  const TwipsRect label = t.Get(m.Label).Rect;
  const TwipsRect photo = t.Get(m.Photo).Rect;
  const TwipsRect frame = t.Get(m.Frame).Rect;
  if (PhotoStyle()) {
    t.Move(m.Photo, picture.Left + label.Width / 2 - photo.Width / 2 + a.RunnerPhotoOffset,
           label.Top + label.Height / 2 - photo.Height / 2);
    const TwipsRect placed = t.Get(m.Photo).Rect;
    t.Move(m.Frame, placed.Left + placed.Width / 2 - frame.Width / 2, placed.Top + placed.Height / 2 - frame.Height / 2);
  } else {
    t.Move(m.Photo, label.Left + label.Width / 2 - photo.Width / 2, picture.Top - photo.Height + a.FielderLabelHeight);
    t.Move(m.Frame, label.Left + label.Width / 2 - frame.Width / 2, a.MarkerMoveTop - d.MarkerShapeOffsetTop);
  }
  t.Raise(m.Frame);
  t.Raise(m.Label);
  t.Raise(m.Photo);
  t.Raise("Ball");
}

void RecalcFieldCoordinates() {
  if (game::Game().ZoomTarget.View() != "N") return;
  ScreenTable& t = GameScreen();
  DrawingState& d = Drawing();
  AnimationState& a = Animation();
  game::MarkerSpotTable& spots = game::MarkerSpots();
  // Home takes its left from batter box 1 and its top from the catcher's marker.
  spots.MarkerSpotLeft[4] = Whole(t.Get(BatterMarker(1).Picture).Rect.Left - 200);
  spots.MarkerSpotTop[4] = Whole(t.Get(FielderMarker(2).Picture).Rect.Top - 10);
  for (int base = 1; base <= 3; ++base) {
    const TwipsRect picture = t.Get(RunnerMarker(base).Picture).Rect;
    spots.MarkerSpotLeft[base] = Whole(picture.Left);
    spots.MarkerSpotTop[base] = Whole(picture.Top);
  }
  const auto picture = [&](int p) { return t.Get(FielderMarker(p).Picture).Rect; };
  for (int p = 1; p <= 9; ++p) {
    // The nine positions must be stored first, as the areas below are computed from them.
    d.LocationSpotLeft[p] = Whole(picture(p).Left);
    d.LocationSpotTop[p] = Whole(picture(p).Top);
  }
  const auto set = [&](int area, double left, double top) {
    d.LocationSpotLeft[area] = Whole(left);
    d.LocationSpotTop[area] = Whole(top);
  };
  const auto mid = [&](int area, int a1, int a2, double shift) {
    set(area, (d.LocationSpotLeft[a1] + d.LocationSpotLeft[a2]) / 2.0 + shift,
        (d.LocationSpotTop[a1] + d.LocationSpotTop[a2]) / 2.0);
  };
  set(70, picture(7).Left - 800, d.LocationSpotTop[7] + 800);
  set(90, d.LocationSpotLeft[9] + picture(9).Width + 700, d.LocationSpotTop[9] + 800);
  mid(78, 7, 8, 0);
  mid(89, 8, 9, 0);
  set(50, picture(5).Left - 50, d.LocationSpotTop[5] + 50);
  mid(56, 5, 6, 0);
  mid(64, 4, 6, -200);
  mid(43, 4, 3, 0);
  set(30, d.LocationSpotLeft[3] + picture(3).Width + 50, d.LocationSpotTop[3] + 50);
  // Start and current place get the same unrounded values, so the two agree after a layout switch.
  for (int p = 1; p <= 9; ++p) {
    a.FielderStartLeft[p] = a.FielderMarkerLeft[p] = picture(p).Left;
    a.FielderStartTop[p] = a.FielderMarkerTop[p] = picture(p).Top;
  }
}

}  // namespace zephra::gamescreen
