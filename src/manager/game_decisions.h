#pragma once

// The computer manager's decisions during a game, each for the side the
// game step names through `CurrentSide` and the game state.
namespace zephra::manager {

// A pitcher for the empty mound of `CurrentSide`.
void ChooseReliefPitcher();
// A batter for the empty batting spot of `CurrentSide`.
void DecidePinchHit();
void ChoosePitchoutOrPickoff();
void DecideIntentionalWalk();
void SetDefensiveAlignment();
// Late-inning defensive replacements for the fielding side `CurrentSide`.
void ManageDefensiveReplacements();
// Whether the fielding side's pitcher should be considered for a change.
bool CheckReliefNeeded();
void ManagePitchingChange();
// Whether a pinch hitter may be wanted for the coming batter.
bool CheckPinchHitNeeded();
void ManagePinchHitting();

}  // namespace zephra::manager
