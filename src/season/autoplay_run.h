#pragma once

// The run of marked scheduled games, game after game, without a timer: the
// scheduled-games screen calls these; a whole unattended game is played
// inside one call.
namespace zephra::season {

// Takes the next marked game and starts it: an unattended computer game is
// played to its end and posted, any other game goes to the game screen and
// stops the run. With no marked game left the run ends. A command that
// calls it with nothing marked is told so.
void PlayCommandChosen();

// Goes on taking marked games while the run lasts (the screen's timer).
void ContinueRun();

// A command's start of a run: the first selection, then the run.
void StartRun();

// Plays `CurrentScheduleGame` unattended between computer managers; its
// teams are `SideTeam` of sides 1 and 2.
void QuickautoLOADandPLAY();

}  // namespace zephra::season
