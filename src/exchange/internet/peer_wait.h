#pragma once

#include <functional>

// A machine's wait for its peer's message: window events are handled until
// the message has come or the connection has ended; when the time limit
// passes first, the user is asked whether to keep waiting.
namespace zephra::exchange {

// True when `arrived` holds at the end.
bool AwaitPeer(const std::function<bool()>& arrived, double limitSeconds);

}  // namespace zephra::exchange
