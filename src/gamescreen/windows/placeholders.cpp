#include "gamescreen/windows/openers.h"
#include "platform/dialogs.h"

namespace zephra::gamescreen {

void OpenBBGAMESETUP() { platform::TellNotBuilt("BBGAMESETUP"); }  // the game preferences from the main window

}  // namespace zephra::gamescreen
