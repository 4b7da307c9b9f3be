#pragma once

// Internet play takes its place in the ports below it, and the internet
// table gets the main window's banner and Internet menu.
namespace zephra::shell {

void InstallInternetServices();

}  // namespace zephra::shell
