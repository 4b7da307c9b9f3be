#include "platform/dialogs.h"
#include "teams/windows/openers.h"

namespace zephra::teams {

void OpenBbImportPlayerPhotoAssignments() {  // photos of a past season
  platform::TellNotBuilt("BbImportPlayerPhotoAssignments");
}

}  // namespace zephra::teams
