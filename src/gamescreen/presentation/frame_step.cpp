/*
 * Paces the animations: each step refreshes the controls, records a replay frame, sleeps, and
 * sometimes lets waiting events through. Callers move their markers first and then call the step,
 * which reads the shared `AnimStep` and `FrameRefreshRequest`.
 */
#include "gamescreen/presentation/frame_step.h"

#include <cmath>
#include <utility>

#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/replay_store.h"
#include "platform/playback/waits.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

// The window handles the events that wait, once.
void HandleEvents() {
  bool first = true;
  platform::CurrentWaiter().WaitWhile([&first] { return std::exchange(first, false); }, 1);
}

}  // namespace

int FrameWaitMilliseconds(int videoSpeed, bool soundEffectsOn) {
  if (videoSpeed == 0 && !soundEffectsOn) return 0;
  // An exact half goes to the even neighbour: speed 0 with sound gives 3.5 and waits 4 ms, speed
  // 100 gives 28.5 and waits 28.
  return static_cast<int>(store::RoundHalfEven((videoSpeed + 10) / 4.0 + 1));
}

void AnimationFrameStep() {
  if (game::Game().ZoomTarget.View() != "N") return;
  game::CurrentGameView().RefreshControls();
  CaptureReplayFrame();
  const store::SetupRecord& prefs = store::Setup();
  const int wait = FrameWaitMilliseconds(prefs.ChalkBoardScale, prefs.SoundEffectsOn == 1);
  // Without a wait the step ends here, so no events are handled and a refresh request stays set.
  if (wait == 0) return;
  platform::CurrentWaiter().Sleep(wait / 1000.0);
  AnimationState& a = Animation();
  if (Replay().ReplayPlaying ||
      (a.FrameRefreshRequest && std::fmod(a.AnimStep, 5.0) == 0)) {
    HandleEvents();
  }
  // One request serves one step; an animation has to ask again before each step.
  a.FrameRefreshRequest = false;
}

void SceneWait(double seconds) {
  game::CurrentGameView().RefreshControls();
  platform::CurrentWaiter().Sleep(seconds);
  HandleEvents();
}

}  // namespace zephra::gamescreen
