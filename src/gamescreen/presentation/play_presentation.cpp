#include "gamescreen/presentation/play_presentation.h"

#include "game/helpers/game_flags.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/base_play/base_play.h"
#include "gamescreen/presentation/markers/batter_marker.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/presentation/frame_step.h"
#include "gamescreen/presentation/markers/marker_names.h"
#include "gamescreen/presentation/pitch_animation.h"
#include "gamescreen/presentation/play_animation.h"
#include "gamescreen/presentation/play_points.h"
#include "gamescreen/presentation/replay_store.h"
#include "gamescreen/presentation/scenes/scenes.h"
#include "gamescreen/screen_table.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

constexpr int kPitch = 1;
constexpr int kBattedBall = 2;
constexpr int kTrot = 199;
constexpr int kRunnersOnly = 13;
constexpr int kThrowToFirst = 101;
constexpr int kMoundVisit = 222;
// A remote's home-run batter this far above home has not finished his trot.
constexpr double kUnfinishedTrot = 200;
constexpr int kClosingFrames = 3;

// Video shows the play, unless manual entry takes every detail by hand.
bool VideoShown() { return store::Setup().DisplayVideoChalkboard == 1 && !game::PlayEnteredInFull(); }

// The internet remote may show a home run's last line before the batter
// got home: his trot is finished from where he stands.
void FinishRemoteHomeRun(int line) {
  const game::GameState& g = game::Game();
  if (!g.IsInternetClient || g.Play.Result != game::ResultCode::HomeRun || line != g.Play.PlayLineCount) return;
  const int box = play::BatterBoxShown();
  const play::Point home = play::Base(4);
  if (GameScreen().Get(BatterMarker(box).Picture).Rect.Top >= home.Top - kUnfinishedTrot) return;
  game::PlayLineCues& cues = ShownPlay().Cues;
  cues.PlayMarkerCode[line] = kTrot;
  cues.PlayBallLeft[line] = play::Whole(home.Left);
  cues.PlayBallTop[line] = play::Whole(home.Top);
  Animation().HomeRunTrotForced = true;
  AnimateBaseTrot();
}

}  // namespace

void BeginShownPlay() {
  AnimationState& a = Animation();
  a.AnimSpeedFactor = 0.4 + store::Setup().ChalkBoardScale / 100.0 * 0.4;
  a.PlayAnimationShown = false;
  a.BatterTurnShown = false;
  a.BatterOverrunShown = false;
  a.RemoteBaseCoachShown = false;
  a.HomeRunTrotForced = false;
  ClearReplay();
  TakePlayView();
  if (VideoShown()) SetUpFieldMarkers();
}

bool AnimatePlayLine(int line) {
  const game::GameState& g = game::Game();
  if (g.ZoomTarget.View() != "N" || !VideoShown() || line < 1 || line > game::kPlayLineCapacity) return false;
  Animation().AnimPlayLine = line;
  // The code is read again after each animation: the batted-ball line may
  // hand the line on to the next.
  game::PlayLineCues& cues = ShownPlay().Cues;
  auto& code = cues.PlayMarkerCode;
  if (code[line] == kPitch) AnimatePitch();
  if (code[line] == kMoundVisit) AnimateMoundVisit();
  if (code[line] == kBattedBall) AnimatePlay();
  if (cues.PlayBobblePosition[line] > 0) AnimateBobble();
  if (code[line] == kTrot) AnimateBaseTrot();
  // A second throw to first in a row is the same throw.
  if (line > 1 && code[line] == kThrowToFirst && code[line - 1] == kThrowToFirst) code[line] = 0;
  if (ShownPlay().PlayLooseBallBase[line] > 0) AnimateBallGetsAway();
  if (cues.PlayChasePosition[line] > 0) AnimateFielderChase();
  if (BasePlayCode(code[line])) AnimateBattedBallPlay();
  FinishRemoteHomeRun(line);
  return Animation().PlayAnimationShown;
}

void AnimateAddedLine(int line) {
  const game::GameState& g = game::Game();
  if (g.ZoomTarget.View() != "N" || !VideoShown() || line < 1 || line > game::kPlayLineCapacity) return;
  TakeAddedLine(line);
  Animation().AnimPlayLine = line;
  const int code = ShownPlay().Cues.PlayMarkerCode[line];
  if (code > 98 || code == kRunnersOnly) AnimateBattedBallPlay();
  if (ShownPlay().PlayLooseBallBase[line] > 0) {
    AnimateBallGetsAway();
    AnimateFielderChase();
  }
}

void FinishShownPlay() {
  if (!VideoShown() || Animation().AnimPlayLine != game::Game().Play.PlayLineCount) return;
  for (int i = 0; i < kClosingFrames; ++i) AnimationFrameStep();
}

}  // namespace zephra::gamescreen
