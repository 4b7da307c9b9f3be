#pragma once

#include <array>
#include <string>

// The double-switch box: the nine batting spots a player entering the field
// may take, and the choice of one, which for a pitcher batting elsewhere
// than the old pitcher's spot may move a pinch hitter or runner into the
// position the leaving fielder held.
namespace zephra::manager::dialogs {

struct SwitchButton {
  std::string Caption;
  bool Enabled = false;
  bool Bold = false;  // a natural choice
};

// Spot 1..9 of `side` for a player entering at `position` (1 pitcher,
// 2..9 fielder); `anySpot` is the box's "Allow Replacements In Any
// Location", `bullpenShown` whether the quick bullpen is open.
std::array<SwitchButton, 10> SwitchButtons(int side, int position, bool anySpot, bool bullpenShown);
// The box's caption for the fielding side's `enteringSlot`, and the side's
// pitcher-spot note (empty when not due).
std::string SwitchCaption(int enteringSlot);
std::string SwitchPitcherSpotNote(int side);

struct SwitchChoice {
  int Spot = 0;  // 1..9 chosen; 0 the box stays open
  bool FielderMoved = false;  // a batter without a position took the vacated one
};

// A click on `spot`, with the questions it asks.
SwitchChoice ChooseSwitchSpot(int side, int position, int spot);

}  // namespace zephra::manager::dialogs
