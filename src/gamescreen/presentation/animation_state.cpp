#include "gamescreen/presentation/animation_state.h"

#include "game/state.h"

namespace zephra::gamescreen {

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
  v.Cues = play.Cues;
  v.FielderPosition = play.FielderPosition;
  v.HitLocation = play.HitLocation;
  v.HitDepth = play.HitDepth;
  v.HitDepthDetail = play.HitDepthDetail;
  v.FoulKind = play.Foul.Kind;
  v.AnimResultCode = play.Result;
}

}  // namespace zephra::gamescreen
