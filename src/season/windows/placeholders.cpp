#include "game/state.h"
#include "platform/dialogs.h"
#include "season/windows/openers.h"

namespace zephra::season {

void OpenBBAUTOPLAY() { platform::TellNotBuilt("BBAUTOPLAY"); }  // the scheduled-games window
// The playoffs window, closed without a game.
void OpenBBPLAYOFFS() {
  platform::TellNotBuilt("BBPLAYOFFS");
  game::Game().GameInProgress = false;
}

}  // namespace zephra::season
