#include "exchange/internet_flags.h"

namespace zephra::exchange {

bool IsInternetClient() { return false; }  // set while playing as the remote side of an internet game

}  // namespace zephra::exchange
