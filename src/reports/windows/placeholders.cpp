#include "platform/dialogs.h"
#include "reports/windows/openers.h"

namespace zephra::reports {

void OpenBBENCYCLOPEDIA() { platform::TellNotBuilt("BBENCYCLOPEDIA"); }  // the encyclopedia

}  // namespace zephra::reports
