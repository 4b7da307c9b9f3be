#include "platform/dialogs.h"
#include "teams/windows/openers.h"

namespace zephra::teams {


}  // namespace zephra::teams
