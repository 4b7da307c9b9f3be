#include "exchange/internet_sends.h"

namespace zephra::exchange {

void SendChanceGrid() {}  // sends the chance table to the remote's play screen

}  // namespace zephra::exchange
