#pragma once

#include <string>

// The bullpen tools of the game window that change no lineup: the quick
// bullpen opened from the menus or the bullpen panel, "sit all", and the
// mound trip with its warm-up step and its word on the pitcher's fatigue.
namespace zephra::gamescreen {

// "Home Bullpen" (2), "Visitor Bullpen" (1) and a row of the panel's list.
void BullpenMenuClick(int side);
void BullpenListClick(int side);
// The panel's "S": the calling side's pitchers sit down.
void SitAllCommandClick();
// Asks, then sits down every pitcher of `BullpenSide`.
void SitAllCommandChosen();
// "Mound Trip".
void MoundTripClick();

// The warm-up steps the side's pitcher needs: 2, 3 for a pitcher who
// mostly starts, 4 for one who nearly always does.
int WarmUpNeed(int side, int slot);
// Every pitcher of both sides takes one warm-up step.
void WarmUpStep();
// How tired the pitcher looks: a phrase such as "seems tired", with its draws.
std::string FatiguePhrase(int pitchesThrown, int pitchLimit);

}  // namespace zephra::gamescreen
