/*
 * Closes the host's link, the remote's link, both or neither, as asked.
 */
#include "exchange/internet/internet_link.h"
#include "exchange/internet_connection.h"

namespace zephra::exchange {

void CloseInternetConnection(bool host, bool client) {
  if (host) HostLink().Close();
  if (client) RemoteLink().Close();
}

}  // namespace zephra::exchange
