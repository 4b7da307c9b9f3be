#pragma once

// The batter and pitcher boxes of the game window: their sizing, their
// inset photos and the settings they read.
namespace zephra::gamescreen {

// Both boxes sized to the window; sets the font offset and width factor.
void SizeStatBoxes();

// The inset photos of the box's player (`CurrentSide`, `PlayerSlot`); a
// file too short to be a photo gives the generic picture of his hand.
void LoadBatterBoxPhoto();
void LoadPitcherBoxPhoto();

// The settings, by the names the boxes use.
int BatterBoxLocation();  // 0 none, 1 below the scoreboard, 2 top corner, 3 bottom corner
int PitcherBoxLocation();
bool PlayCallBoxOnLeft();
bool FullScreenLayout();
int StatBoxFontChoice();   // of the current layout
bool StatBoxInsetPhoto();  // of the current layout

// Before the first pitch with a side still without its pitcher.
bool BoxesWaitForPitchers();

// 0.002 of the window's width: the boxes' small distances are multiples of it.
double BoxUnit();

// A box's left edge on the three-quarter layout: beside the play-by-play
// box, or at the right edge when the play-call box is on the left.
double ThreeQuarterBoxLeft(double width);

// Files no longer than this give the boxes' photos the generic picture.
inline constexpr unsigned kLongestUnusableBoxPhoto = 19;

}  // namespace zephra::gamescreen
