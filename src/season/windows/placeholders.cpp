#include "platform/dialogs.h"
#include "season/windows/openers.h"

namespace zephra::season {

void OpenBBAUTOPLAY() { platform::TellNotBuilt("BBAUTOPLAY"); }  // the scheduled-games window
void OpenBBRULESFORM() { platform::TellNotBuilt("BBRULESFORM"); }  // the league rules window

}  // namespace zephra::season
