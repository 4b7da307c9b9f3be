#pragma once

// The checks a person's call passes before it is taken. Each shows its
// message and answers false when the call must wait.
namespace zephra::gamescreen {

// The batting spot up holds a batter, when the call awaited is the batting
// side's or its subs are left to the person.
bool BatterSelected();
// No injured runner is left on base; the list's second check names the base.
bool NoInjuredRunner();
bool NoInjuredRunnerNamed();
// The offence's first call to a pitcher who bats is warned of once.
bool PitcherWarningPassed();
// Every position of the fielding side is filled, looked at from 9 down to
// 1, or `upward` from 1 to 9.
bool FieldFilled(bool upward = false);
// Every batting spot of the fielding side plays a position.
bool DefensiveLineupComplete();
// The quick call's own check: no injured fielder stays in.
bool NoInjuredFielder();

// It is the internet peer's turn: the indicator is red.
bool PeersTurn();

}  // namespace zephra::gamescreen
