#pragma once

// What the program does with the park files before a game.
namespace zephra::fuzz {

// Loads both park files, makes the home park of the loaded team the
// current park with its picture era and run factors, and applies its
// screen layout.
void LoadParksForGame();

// The same after the parks are loaded, but for the layout, which reads its
// own file: the current park, its picture era and run factors.
void UseParksForGame();

// The park of the loaded team made current and its screen layout applied,
// the layouts read afresh.
void ApplyGameParkLayout();

}  // namespace zephra::fuzz
