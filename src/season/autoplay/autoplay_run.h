#pragma once

#include <functional>

// The run of marked scheduled games, game after game, without a timer: the
// scheduled-games screen calls these; a whole unattended game is played
// inside one call.
namespace zephra::season {

// Takes the next marked game and starts it: an unattended computer game is
// played to its end and posted, any other game goes to the game screen and
// stops the run. With no marked game left the run ends. A command that
// calls it with nothing marked is told so.
void PlayCommandChosen();

// One game of a run: unless the run is held (paused, a game window open),
// the next marked game is taken and, unattended, played to its end. True
// while the run goes on after it; false once it stopped or ended.
bool RunStep();

// Goes on taking marked games while the run lasts, one step after another.
void ContinueRun();

// Who carries a run on after a command's first game: by default
// `ContinueRun`; a screen that shows the run game by game installs its own
// (its timer), an empty one restores the default.
void SetRunCarrier(std::function<void()> carrier);

// A command's start of a run: the first selection, then the run.
void StartRun();

// Plays `CurrentScheduleGame` unattended between computer managers; its
// teams are `SideTeam` of sides 1 and 2.
void QuickautoLOADandPLAY();

}  // namespace zephra::season
