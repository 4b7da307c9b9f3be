#include "game/state.h"
#include "platform/dialogs.h"
#include "season/windows/openers.h"

namespace zephra::season {

// The playoffs window, closed without a game.
void OpenBBPLAYOFFS() {
  platform::TellNotBuilt("BBPLAYOFFS");
  game::Game().GameInProgress = false;
}
void OpenBBRULESFORM() { platform::TellNotBuilt("BBRULESFORM"); }  // the league rules window

}  // namespace zephra::season
