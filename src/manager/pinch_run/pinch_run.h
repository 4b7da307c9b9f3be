#pragma once

// A pinch runner for the batting side: forced when the runner on the base
// has left the game, or chosen for speed late in a close game.
namespace zephra::manager {

// What the caller sets before `ManagePinchRunning` and reads after it.
struct PinchRunTables {
  bool ForcedPinchRun = false;
  int PinchRunTarget = 0;   // the runner's roster slot
  int PinchRunnerSpot = 0;  // his batting-order spot
  int VacantPosition = 0;   // the highest field position 1..9 with nobody, 0 none
  bool PinchRunnerMade = false;
  int ChosenRunner = 0;  // the bench player picked, 0 none
};

PinchRunTables& PinchRun();

// For the batting side in `CurrentSide` and the runner on base
// `CurrentRunnerBase`: picks the best bench runner, may ask a person, puts
// him into the spot, the field and on the base, and tells the change.
void ManagePinchRunning();

}  // namespace zephra::manager
