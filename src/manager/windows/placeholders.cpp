#include "manager/windows/quick_windows.h"
#include "platform/dialogs.h"

namespace zephra::manager {

void ShowBBQuickPinchHitter() { platform::TellNotBuilt("BBQuickPinchHitter"); }  // the pinch hitter's pick
void ShowBBQuickPinchRunner() { platform::TellNotBuilt("BBQuickPinchRunner"); }  // the pinch runner's pick

}  // namespace zephra::manager
