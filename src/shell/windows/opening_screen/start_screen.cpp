/*
 * Turns a one-based choice number into a call through a fixed table of window openers, so the
 * order of the table is the meaning of the numbers.
 */
#include "shell/windows/opening_screen/start_screen.h"

#include <array>

#include "reports/windows/openers.h"
#include "shell/windows/menus/main_openers.h"
#include "shell/windows/menus/openers.h"
#include "shell/windows/menus/play_menu.h"
#include "teams/windows/openers.h"
#include "teams/windows/rosters_board/openers.h"

namespace zephra::shell {

void OpenStartScreen(int choice) {
  constexpr std::array<WindowOpener, 7> kScreens{ScheduledGameClick, teams::OpenBBRosters2023, OpenPlayerDatabase,
                                                 OpenLeaderBoard,    teams::OpenBBDRAFT,  reports::OpenBBENCYCLOPEDIA,
                                                 OpenBBSETUPFORM};
  // Choice 1 calls slot 0 and choice 7 slot 6. The range test precedes the subtraction, so 0 or a
  // negative never wraps to a huge index.
  if (choice >= 1 && choice <= static_cast<int>(kScreens.size())) kScreens[static_cast<std::size_t>(choice - 1)]();
}

}  // namespace zephra::shell
