/*
 * Reports the system's name, its network address and a screen width that is stored here rather
 * than queried.
 */
#include "platform/system_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

namespace zephra::platform {

namespace {

int& ScreenWidth() {
  static int width = 0;
  return width;
}

}  // namespace

std::string SystemVersionName() {
  utsname info{};
  if (uname(&info) != 0) return std::string();
  return std::string(info.sysname) + " " + info.release;
}

int PrimaryScreenWidth() { return ScreenWidth(); }

void SetPrimaryScreenWidth(int pixels) { ScreenWidth() = pixels; }

std::string LocalAddress() {
  std::string address = "127.0.0.1";
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return address;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // An interface can be listed without an address, so null is tested before the family is read.
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    // Loopback is passed over, or it could be taken ahead of a network address.
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* ip = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &ip->sin_addr, text, sizeof text) != nullptr) {
      address = text;
      // Leaving the loop, not the function, lets the list still be freed.
      break;
    }
  }
  freeifaddrs(list);
  return address;
}

}  // namespace zephra::platform
