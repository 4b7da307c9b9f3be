#pragma once

// The open internet connection as the main window's Internet menu ends it.
namespace zephra::exchange {

// Closes the host's listening socket when this program hosts, and the
// remote's socket when it joined.
void CloseInternetConnection(bool host, bool client);

}  // namespace zephra::exchange
