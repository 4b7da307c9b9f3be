#pragma once

// The manager's quick windows that a person opens from the game window,
// each modal; each makes its change itself. The relief question asks the
// game screen's `ScratchText` and answers in its `ReliefConfirmed`.
namespace zephra::manager {

void ShowBBQuickPinchHitter();
void ShowBBQuickPinchRunner();
void ShowBBQUICKBULLPEN();
void ShowBBQUICKFIELDER();
void ShowBBReliefPitcherQuestion();

}  // namespace zephra::manager
