#pragma once

// The manager's quick windows that a person opens from the game window,
// each modal; each makes its change itself. The relief question asks the
// game screen's `ScratchText` and answers in its `ReliefConfirmed`.
namespace zephra::manager {

void ShowBBQuickPinchHitter();
void ShowBBQuickPinchRunner();
// The bullpen of the game screen's `BullpenSide`.
void ShowBBQUICKBULLPEN();
// The fielding side's position `SelectedFieldPosition`.
void ShowBBQUICKFIELDER();
void ShowBBReliefPitcherQuestion();
// The roster screen's decision windows: the relief question, the
// double-switch box and the new pitcher's spot.
void InstallRosterDecisionWindows();

}  // namespace zephra::manager
