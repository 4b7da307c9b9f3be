#pragma once

#include "gamescreen/substitutions/substitution_state.h"

// The clicks of the game window that lead to a substitution window or the
// player window: on the batter, a runner, a fielder, a lineup row, and the
// "Home" and "Visitor" roster entries. Each applies its guards first.
namespace zephra::gamescreen {

// `BatterLabel` (1..2) and `BatterLabel2` (0..4; 0 the on-deck batter's
// card); the batter's picture skips the designated hitter's rule.
void BatterLabelClick();
void OnDeckLabelClick();
void BatterImageClick();
// `RunnerLabel` and `RunnerLabel2`, by base.
void RunnerLabelClick(int base);
// `FielderImage`, `Dlab` and `Dlab2`, by field position.
void FielderLeftClick(int position);
void FielderRightClick(int position);
// A right click on a fielder's picture pops up the "Player Photos" menu
// instead while fielder labels show their photos.
bool FielderPictureOpensPhotosMenu();
// `DlabPicture`: the guards only.
void FielderFrameClick();
// The player window for a lineup panel's row.
void TeamLineupLeftClick(int row);
// "Home" (side 2) and "Visitor" (side 1): the roster screen.
void RosterMenuClick(int side);

// The player window, modal, for `slot` of `side` on the pages `request`
// asks for; the screen is redrawn after it closes.
void OpenPlayerWindow(int side, int slot, PlayerWindowRequest request);

}  // namespace zephra::gamescreen
