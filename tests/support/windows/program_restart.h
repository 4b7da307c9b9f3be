#pragma once

#include <cstdlib>

#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "postgame/box_file/played_boxes.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"

namespace zephra::test {

// The program closed and started again on the same data root: every area's
// state as at start-up, then the start-up's loaders on the active league.
// A main window still open stands for the new run's, to be activated.
inline void StartProgramAgain() {
  postgame::ForgetPlayedGameBoxes();
  ResetProgramState();
  shell::ResetShellState();
  gamescreen::ResetScreenState();
  gamescreen::InstallGameWindowEntry();
  setenv("ZEPHRA_SHIPPED_DATA", ShippedDataFolder().c_str(), 1);
  shell::RunStartup();
  unsetenv("ZEPHRA_SHIPPED_DATA");
}

}  // namespace zephra::test
