#include "exchange/windows/openers.h"
#include "platform/dialogs.h"

namespace zephra::exchange {

int ShowBBINTchooseteam() {  // the remote machine's side
  platform::TellNotBuilt("BBINTchooseteam");
  return 0;
}

}  // namespace zephra::exchange
