#include "exchange/windows/openers.h"
#include "platform/dialogs.h"

namespace zephra::exchange {

void OpenBBModTools() { platform::TellNotBuilt("BBModTools"); }  // team reference mods
int ShowBBINTchooseteam() {  // the remote machine's side
  platform::TellNotBuilt("BBINTchooseteam");
  return 0;
}

}  // namespace zephra::exchange
