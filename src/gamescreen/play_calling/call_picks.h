#pragma once

// How a person makes a call in the play box: picking an entry of the play
// list (which the eight buttons and the digit keys select), the keys of the
// list, the quick call "Q" and the computer's call "C".
namespace zephra::gamescreen {

// Entry `entry` (1..) of the play list is picked.
void PickCall(int entry);
// Button `n` (1..8) of the play box is pressed.
void CallButtonClicked(int n);
// "Q": a normal pitch and a swing in one step, both sides human.
void QuickPitchHit();
// "C": the computer manager makes the awaited call, once.
void ComputerCall();

// What a key of the play list asks of the window besides the calls: the
// game preferences ("G"), the score sheet ("P"), the box score ("B").
enum class ListKeyAction { None, OpenPreferences, ScoreSheet, BoxScore };
ListKeyAction PlayListKey(char key);

}  // namespace zephra::gamescreen
