#pragma once

// The checks a click of the game window passes before it may change a
// lineup. Each beeps, or shows its reason, and answers false when the click
// must do nothing.
namespace zephra::gamescreen {

// The turn light is red: the window is busy or it is the peer's turn.
bool TurnLightRed();
// The first pitch of the game is still to come: the visitors bat in the
// first inning, no outs, no runs, nobody on.
bool OpeningMoment();
// The side is managed by the computer, and the person may not change it.
bool ComputerLineupLocked(int side);

// A click on the batter: `firstBatterRule` off for the on-deck label.
bool BatterClickAllowed(bool firstBatterRule);
bool RunnerClickAllowed();
bool FielderClickAllowed();

// The designated hitter at bat may be replaced only once he has batted,
// the opposing starter has gone or his spot has had a second player.
bool DesignatedHitterMayLeave();

}  // namespace zephra::gamescreen
