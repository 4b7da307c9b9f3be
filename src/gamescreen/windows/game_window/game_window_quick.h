#pragma once

namespace zephra::gamescreen {

class BBPLAYGAME;

// The game window's commands that move the game in leaps: the quick zoom's
// entries and pause options, and "Delete Last Play".
void ConnectQuickCommands(BBPLAYGAME& window);

}  // namespace zephra::gamescreen
