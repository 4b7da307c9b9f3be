#include "platform/dialogs.h"
#include "season/windows/openers.h"

namespace zephra::season {

void OpenBBRULESFORM() { platform::TellNotBuilt("BBRULESFORM"); }  // the league rules window

}  // namespace zephra::season
