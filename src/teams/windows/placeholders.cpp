#include "platform/dialogs.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

void OpenBBImportParkLayouts() { platform::TellNotBuilt("BBImportParkLayouts"); }  // parks of an older edition
void OpenBbImportPlayerPhotoAssignments() {  // photos of a past season
  platform::TellNotBuilt("BbImportPlayerPhotoAssignments");
}

}  // namespace zephra::teams
