#include "platform/dialogs.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

void OpenBBPARKS() { platform::TellNotBuilt("BBPARKS"); }  // the park data editor
void OpenBBImportParkLayouts() { platform::TellNotBuilt("BBImportParkLayouts"); }  // parks of an older edition

}  // namespace zephra::teams
