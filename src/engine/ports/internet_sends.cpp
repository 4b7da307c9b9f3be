/*
 * Holds the one table of send functions, built with its do-nothing defaults on the first call and
 * shared by reference afterwards.
 */
#include "engine/ports/internet_sends.h"

namespace zephra::engine {

InternetSends& InternetSendTable() {
  static InternetSends sends;
  return sends;
}

}  // namespace zephra::engine
