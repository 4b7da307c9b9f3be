#pragma once

#include "game/parts/codes.h"
#include "game/parts/play/foul_play.h"
#include "game/parts/lines/play_cues.h"
#include "game/parts/play/play_values.h"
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
  // Where the ball of a throw, relay or rundown line goes.
  double MoveTargetLeft = 0;
  double MoveTargetTop = 0;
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

  // The batted-ball play: the ball's arc above its shadow (negative upward),
  // where the flight started, the grounder's hops and its way past the pitcher.
  double BallArcHeight = 0;
  double FlightStartLeft = 0;
  double FlightStartTop = 0;
  int BounceCount = 0;
  store::Array1<int, 1, 6> BounceSteps{};
  double FirstHopHeight = 0;
  int FirstHopApexStep = 0;
  bool BounceSetupDone = false;
  double GrounderLandingLeft = 0;
  double GrounderPassStep = 0;
  double GrounderPassLeft = 0;
  // The landing point as the internet peer is sent it.
  double PeerBallLeft = 0;
  double PeerBallTop = 0;
  double BatterStartLeft = 0;
  double BatterStartTop = 0;
  store::Array1<int, 1, 9> AnimFielderRating{};
  store::Array1<double, 1, 9> FielderSpeedFactor{};
  // Who runs a hit down in the outfield, and where.
  int AnimFielder = 0;
  int AnimLocation = 0;
  // The fielder sent to cover second on a grounder with a runner on first.
  int SecondBaseCoverPosition = 0;
  // The batter-runner's marks of the shown play and pitch.
  bool BatterReachedFirst = false;
  bool BatterTurnShown = false;
  bool BatterOverrunShown = false;
  // A wild pitch or passed ball line shown again as the runners' line.
  bool LooseBallRerun = false;
  // The marker that leaves the field: 100 the batter, 101..103 a runner,
  // 1..9 a fielder.
  int LeavingMarker = 0;
  bool SingleTurnShown = false;
  bool HomeRunTrotForced = false;
  bool RemoteBaseCoachShown = false;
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
  bool BangBangPlay = false;
  bool ThrowToCoverFlag = false;
  bool BuntOn = false;
  bool FielderCoversBase = false;
  int RelayPosition = 0;
  int UnassistedFlag = 0;
  // A triple's kind too: the engine keeps it here.
  game::DoubleKind Double = game::DoubleKind::None;
  int BuntPhraseFlag = 0;
  int ExtraBaseHitFlag = 0;
  // Marks of the resolvers the play is drawn by. The grounder description
  // never calls a hard-hit high hopper: `HardHopperFlag` stays 0.
  int WackyFielderPosition = 0;
  int WackyHitLocation = 0;
  int HardHopperFlag = 0;
  int BallDownTheLine = 0;
  int FirstBasemanTagFlag = 0;
  int StrikeoutRemarkFlag = 0;
  int StrikeoutVariantFlag = 0;
  int LineOutVariantFlag = 0;
  int GrounderAtThirdBag = 0;
  int BangThrowToFirst = 0;
  bool RunnerCaughtOffBase = false;
  bool RunnerOnSecondHolds = false;
  bool BuntPoppedUp = false;
  // By line: the base past which a throw got away.
  game::PerPlayLine<int> PlayLooseBallBase{};
  // Lines 1..this were copied from the game; later ones join as shown.
  int LinesTaken = 0;
};

PlayView& ShownPlay();
// Copies the current play of the game into the view.
void TakePlayView();
// Copies the cues of a line the game added after the view was taken; a
// line the view already holds keeps what the animations made of it.
void TakeAddedLine(int line);

}  // namespace zephra::gamescreen
