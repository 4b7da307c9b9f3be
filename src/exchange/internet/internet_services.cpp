/*
 * Holds one services table, built on first call, shared by callers.
 */
#include "exchange/internet/internet_services.h"

namespace zephra::exchange {

InternetServices& InternetServiceTable() {
  static InternetServices services;
  return services;
}

}  // namespace zephra::exchange
