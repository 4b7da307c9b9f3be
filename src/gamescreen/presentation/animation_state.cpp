/*
 * Holds the one `AnimationState` and the one `PlayView` that the animations share, and fills the
 * view from the game's current play. `TakePlayView` makes the first copy; `TakeAddedLine` then
 * appends the cue lines the game has added since, with `LinesTaken` marking how far the copy
 * reaches. Data goes one way, from the game into the view.
 */
#include "gamescreen/presentation/animation_state.h"

#include "game/parts/lines/animation_marks.h"
#include "game/state.h"

namespace zephra::gamescreen {

// Built at the first call and shared from then on. `TakePlayView` does not reset it, so targets
// and step counts last from play to play until something writes them.
AnimationState& Animation() {
  static AnimationState state;
  return state;
}

PlayView& ShownPlay() {
  static PlayView view;
  return view;
}

void TakePlayView() {
  const game::CurrentPlay& play = game::Game().Play;
  PlayView& v = ShownPlay();
  // Starting from a fresh view clears what the animations wrote for the play before, including
  // fields not copied below such as `HardHopperFlag`.
  v = PlayView{};
  v.Cues = play.Cues;
  v.LinesTaken = play.PlayLineCount;
  v.PlayLooseBallBase = game::PlayAnimationMarks().PlayLooseBallBase;
  v.FielderPosition = play.FielderPosition;
  v.HitLocation = play.HitLocation;
  v.HitDepth = play.HitDepth;
  v.HitDepthDetail = play.HitDepthDetail;
  v.FoulKind = play.Foul.Kind;
  v.AnimResultCode = play.Result;
  v.BangBangPlay = play.BangBangPlay;
  v.ThrowToCoverFlag = play.ThrowToCoverFlag;
  v.BuntOn = play.Calls.BuntOn;
  v.FielderCoversBase = play.FielderCoversBase;
  v.RelayPosition = play.RelayPosition;
  v.UnassistedFlag = play.UnassistedFlag;
  v.Double = play.Double;
  v.BuntPhraseFlag = play.BuntPhraseFlag;
  v.ExtraBaseHitFlag = play.ExtraBaseHitFlag;
  v.FirstBasemanTagFlag = play.GroundBall.BuntTagPlay ? 1 : 0;
  // The strikeout's remark is the batter's argument with the umpire; its
  // closing phrase the fouled bunt's scene.
  v.StrikeoutRemarkFlag = play.ArgumentOnPlay ? 1 : 0;
  v.StrikeoutVariantFlag = play.BuntFoulScene ? 1 : 0;
  const game::AnimationMarks& marks = game::PlayAnimationMarks();
  v.WackyFielderPosition = marks.WackyFielderPosition;
  v.WackyHitLocation = marks.WackyHitLocation;
  v.BallDownTheLine = marks.BallDownTheLine ? 1 : 0;
  v.LineOutVariantFlag = marks.LineOutVariantFlag ? 1 : 0;
  v.GrounderAtThirdBag = marks.GrounderAtThirdBag ? 1 : 0;
  v.BangThrowToFirst = marks.BangThrowToFirst ? 1 : 0;
  v.RunnerCaughtOffBase = marks.RunnerCaughtOffBase;
  v.RunnerOnSecondHolds = play.GroundBall.RunnerHoldsAtSecond;
  v.BuntPoppedUp = play.GroundBall.BuntPopUpFlag;
}

void TakeAddedLine(int line) {
  PlayView& v = ShownPlay();
  if (line <= v.LinesTaken || line > game::kPlayLineCapacity) return;
  const game::PlayLineCues& from = game::Game().Play.Cues;
  game::PlayLineCues& to = v.Cues;
  for (int added = v.LinesTaken + 1; added <= line; ++added) {
    to.PlayMarkerCode[added] = from.PlayMarkerCode[added];
    to.PlayBallLeft[added] = from.PlayBallLeft[added];
    to.PlayBallTop[added] = from.PlayBallTop[added];
    for (int k = 1; k <= 3; ++k) {
      to.PlayPathLeft(added, k) = from.PlayPathLeft(added, k);
      to.PlayPathTop(added, k) = from.PlayPathTop(added, k);
    }
    for (int p = 1; p <= 9; ++p) {
      to.PlayThrowLeft(added, p) = from.PlayThrowLeft(added, p);
      to.PlayThrowTop(added, p) = from.PlayThrowTop(added, p);
    }
    to.PlayBobblePosition[added] = from.PlayBobblePosition[added];
    to.PlayChasePosition[added] = from.PlayChasePosition[added];
    to.PlayMarkerFlags[added] = from.PlayMarkerFlags[added];
    v.PlayLooseBallBase[added] = game::PlayAnimationMarks().PlayLooseBallBase[added];
  }
  v.LinesTaken = line;
}

}  // namespace zephra::gamescreen
