#pragma once

// The game window's runner labels made current before the base coach's
// question is seen, so the runner it names stands on his base there.
namespace zephra::manager::dialogs {

// Writes the game screen's table (labels by base, the hold label); the
// caller has the window show it. Nothing changes while the video
// chalkboard draws the runners.
void ShowRunnersForBaseCoach();

}  // namespace zephra::manager::dialogs
