#pragma once

namespace zephra::exchange {

// True while this program is the remote side of an internet game.
bool IsInternetClient();

}  // namespace zephra::exchange
