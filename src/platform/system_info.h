#pragma once

#include <string>

// Facts about the machine the program runs on.
namespace zephra::platform {

// The operating system's name and release, for example "Linux 6.1.0".
std::string SystemVersionName();

// The primary screen's width in pixels as the window layer reported it at
// start-up; 0 until it has.
int PrimaryScreenWidth();
void SetPrimaryScreenWidth(int pixels);

// The machine's first IPv4 address on the local network; "127.0.0.1" when
// it has none.
std::string LocalAddress();

}  // namespace zephra::platform
