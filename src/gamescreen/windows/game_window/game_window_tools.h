#pragma once

class QMenu;

namespace zephra::gamescreen {

class BBPLAYGAME;

// The game window's replay frame and its list, "Save Highlight", the
// information windows of the Options, Quick and Reports menus, and the
// clicks on the outcome grid, the weather, the milestone banner and the
// players' names.
void ConnectGameTools(BBPLAYGAME& window, QMenu* options, QMenu* quick, QMenu* reports);

}  // namespace zephra::gamescreen
