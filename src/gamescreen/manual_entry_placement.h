#pragma once

// The manual-entry switch "ME:" of the game window: on and off, and
// whether a game may use it at all.
namespace zephra::gamescreen {

// "ME:" pressed: manual entry toggles, both sides become human-managed
// while it is on, and the panel is placed again.
void ManualEntrySwitchClicked();

}  // namespace zephra::gamescreen
