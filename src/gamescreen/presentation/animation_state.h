#pragma once

#include "game/parts/codes.h"
#include "game/parts/foul_play.h"
#include "game/parts/play_cues.h"
#include "store/records/indexed_array.h"

// What the animations of a shown play share: the moving markers' start and
// end points, the step counters, the scales and the speed. The field spots
// they move between are the drawing's (`game::MarkerSpots()` and
// `Drawing()`'s location, fence and stand spots).
namespace zephra::gamescreen {

// How the ball travels to its target.
enum class BallPath { None, Air, Mix, Ground };

struct AnimationState {
  store::Array1<double, 1, 9> FielderStartLeft{};
  store::Array1<double, 1, 9> FielderStartTop{};
  // Where each fielder's run on the line ends; his present place when he stays.
  store::Array1<double, 1, 9> FielderMarkerLeft{};
  store::Array1<double, 1, 9> FielderMarkerTop{};
  store::Array1<double, 1, 3> RunnerStartLeft{};
  store::Array1<double, 1, 3> RunnerStartTop{};
  // Park picture height / 11118 and width / 20533: design units to twips.
  double FieldScaleHeight = 0;
  double FieldScaleWidth = 0;
  // The point the next marker move goes to.
  double MarkerMoveLeft = 0;
  double MarkerMoveTop = 0;
  double MoveStartLeft = 0;
  double MoveStartTop = 0;
  // The plate point of the current pitch.
  int PlateSpotLeft = 0;
  int PlateSpotTop = 0;
  // The distance unit D = 200 x FieldScaleHeight.
  double DisplayValue = 0;
  double BallTargetLeft = 0;
  double BallTargetTop = 0;
  BallPath BallPathKind = BallPath::None;
  double PathRatio = 0;
  double AnimStep = 0;
  double AnimStepCount = 0;
  // Step counts are multiplied by it: 0.4 + speed / 100 x 0.4.
  double AnimSpeedFactor = 0.8;
  // The next frame step lets the window handle its events.
  bool FrameRefreshRequest = false;
  int AnimPlayLine = 0;
  // An animation has run in the play being shown.
  bool PlayAnimationShown = false;
  // The "Player Photo" style's photo offsets and label height (0 otherwise).
  double RunnerPhotoOffset = 0;
  double FielderPhotoOffset = 0;
  double FielderLabelHeight = 0;
  // The fence in the direction of the hit.
  double HitFenceBottomTop = 0;
  double HitFenceTopTop = 0;
  double HitFenceSpotTop = 0;
  double HitFenceLine = 0;
};

AnimationState& Animation();

// The play as the animations see it: the cues of its lines and the play
// fields the animations may rewrite, copied from the game when the play is
// shown. Animations write only here, so a shown play leaves the game exactly
// as an unshown one does.
struct PlayView {
  game::PlayLineCues Cues;
  int FielderPosition = 0;
  int HitLocation = 0;
  game::BallDepth HitDepth = game::BallDepth::None;
  game::BallDepth HitDepthDetail = game::BallDepth::None;
  game::FoulKind FoulKind = game::FoulKind::None;
  // The result the animation shows the ball's flight by.
  game::ResultCode AnimResultCode = game::ResultCode::None;
};

PlayView& ShownPlay();
// Copies the current play of the game into the view.
void TakePlayView();

}  // namespace zephra::gamescreen
