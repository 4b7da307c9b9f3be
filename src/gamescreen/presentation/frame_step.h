#pragma once

// The one frame step every animation makes after moving something: the
// window shows the frame, the replay records it, and the step waits.
namespace zephra::gamescreen {

// The wait of one frame in milliseconds at `videoSpeed` (0 "Fast" .. 200
// "Slow"), or 0 when the fastest speed runs without sound effects.
int FrameWaitMilliseconds(int videoSpeed, bool soundEffectsOn);

// Does nothing while a quick zoom runs. Outside the replay the window
// handles its events only when an animation asked for it on every fifth step.
void AnimationFrameStep();

// A scene's fixed wait: the window shows the controls, the wait passes and
// the window handles its events; no replay frame is kept.
void SceneWait(double seconds);

}  // namespace zephra::gamescreen
