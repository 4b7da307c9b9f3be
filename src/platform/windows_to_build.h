#pragma once

#include <span>
#include <string_view>

// The windows a later step of the build brings. Each would stand behind the
// notice "<window> is not built yet." until the subsystem named beside it
// builds it; then it leaves this table, which only shrinks.
namespace zephra::platform {

struct WindowToBuild {
  std::string_view Window;  // the window's name, or the report's description the notice gives
  int Subsystem;            // the subsystem that builds it
};

std::span<const WindowToBuild> WindowsToBuild();

// The subsystem that builds `window`, or 0 when it is not waiting to be built.
int SubsystemBuilding(std::string_view window);

}  // namespace zephra::platform
