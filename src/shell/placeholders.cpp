#include "game/run_flags.h"
#include "shell/main_window.h"

namespace zephra::shell {

void ActivateBBMAIN() {}  // refreshes the main window's menus and league
void EnableMainWindow(bool) {}  // enables or disables the main window
void SetNews() {}  // loads the active league for the opening screen
void PaintNews() {}  // paints the opening screen

}  // namespace zephra::shell
