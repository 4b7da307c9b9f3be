#include "shell/main_window.h"
#include "shell/opening_screen_flags.h"

namespace zephra::shell {

bool NewsRefreshed() { return false; }  // set by the opening screen's news and by autoplay
void ActivateBBMAIN() {}  // refreshes the main window's menus and league
void EnableMainWindow(bool) {}  // enables or disables the main window
void SetNews() {}  // loads the active league for the opening screen
void PaintNews() {}  // paints the opening screen

}  // namespace zephra::shell
