#pragma once

#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"

namespace zephra::game {

// What the play box keeps between its runs: whose call is awaited and who
// makes it, the quick zoom's refresh, the pinch hitter's second defence call,
// the spectator and the presentation values it resets; the play mode chosen
// for the plate appearance; and the runners-going lines.
struct TurnState {
  int SideToCall = 0;
  ManagerType BattingManagerType = ManagerType::Human;
  ManagerType FieldingManagerType = ManagerType::Human;
  bool ZoomRefreshNeeded = false;
  FixedLine<16> PlayCall;        // the call being carried out
  bool PlayCallTaken = false;    // a call was clicked; the next is refused until the box reopens
  bool PinchHitterRecheck = false;
  bool DefenceRecalledForPinchHitter = false;  // once a plate appearance
  bool SpectatorRunning = false;  // the spectator timer steps a computer game
  bool BaseCoachOpen = false;     // the base-coach window waits for a person
  double CrowdVolumeFactor = 1;
  int AmbienceTicks = 0;
  int PitcherBattersFaced = 0;
  bool PostGameAnnounced = false;
  bool GameDataSent = false;  // the game's data file reached the league statistician

  bool PlayModeDecided = false;  // the mode of this plate appearance was chosen

  // The runner on third breaks for the plate when the catcher throws elsewhere.
  bool RunnerFromThirdBreaks = false;
  int RunnerLineNumber = 0;  // the play line of the last runner going, 0 none
};

}  // namespace zephra::game
