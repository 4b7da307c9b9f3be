#include "platform/windows_to_build.h"

#include <array>

namespace zephra::platform {

namespace {

// Every window is built; a later one would stand here until it is.
constexpr std::array<WindowToBuild, 0> kWindowsToBuild{};

}  // namespace

std::span<const WindowToBuild> WindowsToBuild() { return kWindowsToBuild; }

int SubsystemBuilding(std::string_view window) {
  for (const WindowToBuild& entry : kWindowsToBuild) {
    if (entry.Window == window) return entry.Subsystem;
  }
  return 0;
}

}  // namespace zephra::platform
