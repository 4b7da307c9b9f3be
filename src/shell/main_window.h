#pragma once

// The main window as the rest of the program reaches it.
namespace zephra::shell {

// The main window's activation: its menus disabled while a game is in
// progress and enabled otherwise; the league reloaded and repainted.
void ActivateBBMAIN();
// The main window takes input, or not while a game's end is shown.
void EnableMainWindow(bool enabled);
// `BBMAIN.SetNews`: loads the active league for the opening screen.
void SetNews();
// `BBMAIN.PaintNews`: paints the opening screen.
void PaintNews();

}  // namespace zephra::shell
