#include "gamescreen/windows/openers.h"
#include "platform/dialogs.h"

namespace zephra::gamescreen {

void OpenBbGameTeams2009() { platform::TellNotBuilt("BbGameTeams2009"); }  // the exhibition team choice
void OpenBBGAMESETUP() { platform::TellNotBuilt("BBGAMESETUP"); }  // the game preferences from the main window

}  // namespace zephra::gamescreen
