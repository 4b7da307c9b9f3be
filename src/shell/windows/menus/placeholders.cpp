#include "platform/dialogs.h"
#include "shell/windows/menus/menu_openers.h"

namespace zephra::shell {

void OpenBBLEAGUEADDRESSBOOK() { platform::TellNotBuilt("BBLEAGUEADDRESSBOOK"); }
void OpenBBModToolCreateZips() { platform::TellNotBuilt("BBModToolCreateZips"); }
void OpenBBModToolInstallZips() { platform::TellNotBuilt("BBModToolInstallZips"); }

}  // namespace zephra::shell
