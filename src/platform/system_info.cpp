#include "platform/system_info.h"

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

}  // namespace zephra::platform
