#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/busy_pointer.h"

namespace zephra::season {

// A run of marked scheduled games: its flags from game to game (the two
// the game reads are game::RunFlags).
struct AutoplayRun {
  bool AutoPlayTimerOn = false;  // the run goes on from game to game
  bool AnyGameSelected = false;
  // The selection was called by the run itself, not by a command.
  bool TimerContinuation = false;
  bool PauseRequested = false;
  bool SingleGameRun = false;  // started by a tile's Auto button: no closing message
  bool SkipNextDayJump = false;
  // Set by the live frame of an unattended game.
  bool AutoPlayPaused = false;
  bool ExitRequested = false;
  bool FinishRequested = false;
  bool NextPlayRequested = false;  // pause again after the next play
  bool FrameGameStarted = false;   // the frame has prepared its labels for this game
  bool GameTakenOver = false;      // Join handed the game to the game screen
  // Marked games the run put back unplayed because a team was not a league
  // team; named when the run ends.
  std::vector<int> RefusedGames;
  // The league folder whose played games were checked against their box
  // files, once a start of the program.
  std::string BoxFilesCheckedIn;
  // Carries a run on after a command's first game (see SetRunCarrier).
  std::function<void()> Carrier;
  // The screen showing the run: the program's pointer, busy while a game
  // plays unattended, and its Play buttons, put out before the run says it
  // is over. Empty without a screen.
  platform::BusyPointer BusyPointer;
  std::function<void()> PlayButtonsOut;
};

// The run's state, one instance; reset with the screens' state.
AutoplayRun& RunState();

}  // namespace zephra::season
