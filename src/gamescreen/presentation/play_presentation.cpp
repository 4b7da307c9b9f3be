#include "gamescreen/presentation/play_presentation.h"

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/field_markers.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/pitch_animation.h"
#include "gamescreen/presentation/replay_store.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kPitch = 1;
constexpr int kClosingFrames = 3;

// Video shows the play, unless manual entry takes every detail by hand.
bool VideoShown() {
  const game::ManualEntryState& manual = game::Game().Manual;
  return store::Setup().DisplayVideoChalkboard == 1 && (!manual.ManualEntryOn || manual.ManualEntryResultsOnly);
}

}  // namespace

void BeginShownPlay() {
  AnimationState& a = Animation();
  a.AnimSpeedFactor = 0.4 + store::Setup().ChalkBoardScale / 100.0 * 0.4;
  a.PlayAnimationShown = false;
  ClearReplay();
  TakePlayView();
  if (VideoShown()) SetUpFieldMarkers();
}

bool AnimatePlayLine(int line) {
  const game::GameState& g = game::Game();
  if (g.ZoomTarget.View() != "N" || !VideoShown() || line < 1 || line > game::kPlayLineCapacity) return false;
  Animation().AnimPlayLine = line;
  if (ShownPlay().Cues.PlayMarkerCode[line] != kPitch) return false;
  AnimatePitch();
  return Animation().PlayAnimationShown;
}

void FinishShownPlay() {
  if (!VideoShown() || Animation().AnimPlayLine != game::Game().Play.PlayLineCount) return;
  for (int i = 0; i < kClosingFrames; ++i) AnimationFrameStep();
}

}  // namespace zephra::gamescreen
