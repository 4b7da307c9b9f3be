#pragma once

// Brings the whole game window into line with the game state and the
// display settings, after anything about the game has changed. It draws the
// menus, captions, boxes and labels of its own and calls the other drawing
// routines in their fixed order. Nothing is drawn while a quick zoom runs,
// while games run without the screen, or while drawing is switched off.
namespace zephra::gamescreen {

void RefreshGameScreen();

// The menu check marks and states that mirror the display settings.
void ShowMenuChecks();

}  // namespace zephra::gamescreen
