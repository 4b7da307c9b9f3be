#include "platform/dialogs.h"
#include "shell/windows/menus/menu_openers.h"

namespace zephra::shell {

void OpenBbOrvelsToolForm() { platform::TellNotBuilt("BbOrvelsToolForm"); }  // the developer tools

}  // namespace zephra::shell
