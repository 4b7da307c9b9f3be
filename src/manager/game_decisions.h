#pragma once

// The computer manager's decisions during a game: the ones given a side
// decide for it, the others for the side the game step names through
// `CurrentSide` and the game state.
namespace zephra::manager {

// A pitcher for the empty mound of `CurrentSide`.
void ChooseReliefPitcher();
// A batter for the empty batting spot of the batting side: the pinch hitter
// chosen for it, put in; the spot stays empty when nobody is found.
void DecidePinchHit();
// Before a pitch, for a computer-run offence: a runner may be sent
// (`RunnersGoing` and `RunnerGoing` set, never cleared here).
void ChooseStealAttempt();
// Before a pitch, for a computer-run offence with runners on: the sacrifice
// bunt and the squeeze, in `BuntOn`, `SqueezeOn` and their kinds.
void ChooseBuntPlay();
// Before a pitch, for the computer-run defence of `side` with runners on: a
// pickoff throw (`PickoffAttempt` with `PickoffBase`), a pitchout, or neither.
void ChoosePitchoutOrPickoff(int side);
// After the pitch's outcome is drawn, for a computer-run defence: whether
// the batter is walked on purpose (`IntentionalWalkOn`).
void DecideIntentionalWalk();
// The infield, outfield and first-base hold of the fielding side `side`
// against the coming batter of the other.
void SetDefensiveAlignment(int side);
// Late-inning defensive replacements for the fielding side `CurrentSide`.
void ManageDefensiveReplacements();
// Whether the pitcher of the fielding side `side` should be considered for
// a change.
bool CheckReliefNeeded(int side);
// The pitching change of the fielding side `side`, when one is wanted.
void ManagePitchingChange(int side);
// Whether a pinch hitter may be wanted for the coming batter of the batting
// side `side`: worth running the full decision.
bool CheckPinchHitNeeded(int side);
// At the start of a plate appearance of the batting side `side`: sends up a
// pinch hitter for the coming batter, lets the side's pitcher bat (marking
// him for the pitching change in the next half inning), or leaves the
// batter in.
void ManagePinchHitting(int side);

}  // namespace zephra::manager
