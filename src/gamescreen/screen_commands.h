#pragma once

// The game window's commands that the play list's keys reach: the bullpen's
// sit-all, the score sheet, the box score, the replay frame and the video
// replay.
namespace zephra::gamescreen {

void SitAllCommandChosen();
void SCORESHEETMENU_Click();
void BOXSCOREMENU_Click();
void DisplayReplayFrame();
void PlayVideoReplay();

}  // namespace zephra::gamescreen
