#pragma once

// The game window's small tools around a game: saving the current play as a
// highlight, the outcome analysis' switch, the guards of the information
// windows and the player window from a name.
namespace zephra::gamescreen {

// Options > "Save Highlight": beeps while the turn light is red. The play
// is saved once, by the engine's `saveHighlight` (the window passes it): a
// second click on the same play only says so.
void SaveHighlightFromMenu(void (*saveHighlight)());
// A new play is shown (or a new game starts): the menu may save again.
void ForgetMenuHighlight();

// The outcome grid's click: the analysis switches between its two kinds
// (others stay) and the setup file is saved. The caller lays the window out.
void SwitchAnalysisDisplay();

// The rules may be opened: not in an internet game, not while the turn
// light is red; otherwise a beep.
bool RulesMayOpen();
// The ballpark information and the weather may be opened: a beep while the
// turn light is red.
bool InformationMayOpen();
// The team-versus-team logs: not on the remote of an internet game (it is
// told so). After the window closes the game is in progress again.
bool TeamLogsMayOpen();
void TeamLogsClosed();

// A stat box's name label: 0 and 2 the batter's box (the batter), 1 and 3
// the pitcher's box (the fielding side's pitcher); the player window opens
// when there is one.
void StatBoxNameClicked(int label);
// The pop-up card's name banner: the card's player, beeping while the turn
// light is red. True when the player window was shown (the caller lays the
// window out again).
bool CardNameClicked();

}  // namespace zephra::gamescreen
