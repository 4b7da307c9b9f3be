#pragma once

#include "game/parts/codes.h"

// The game window's show of the defence's alignment.
namespace zephra::manager {

// The hold label: its caption, and its tool tip while a person manages
// either side.
void ShowHoldMode(game::FirstBaseHold hold);
// The extra outfield label, for an outfield not playing normally.
void ShowOutfieldWord(game::OutfieldAlignment outfield);
// The infield button and extra label, the outfield button hidden, and the
// park and screen redrawn when `changed`.
void ShowInfieldWord(game::InfieldAlignment infield, bool changed);

}  // namespace zephra::manager
