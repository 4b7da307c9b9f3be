#pragma once

// The game window's commands that the play list's keys reach: the bullpen's
// sit-all, the replay frame and the video replay.
namespace zephra::gamescreen {

void SitAllCommandChosen();
void DisplayReplayFrame();
void PlayVideoReplay();

}  // namespace zephra::gamescreen
