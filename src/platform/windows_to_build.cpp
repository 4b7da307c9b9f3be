#include "platform/windows_to_build.h"

#include <array>

namespace zephra::platform {

namespace {

constexpr std::array kWindowsToBuild{
    // 18 league operations.
    // 22 presentation: the narrator's translations.
    // 23 team and league reports.
    // 24 player, team and park editing.
    // 25 encyclopedia.
    // 26 player database, cards and analyses.
    // 27 played-games archive.
    // 29 main-menu reports.
    // 31 file exchange, packages and imports.
    WindowToBuild{"BBINSTALLSEASON", 31},
    WindowToBuild{"BBZIPLEAGUEFILES", 31},
    WindowToBuild{"BBIMPORTCOACHES", 31},
    WindowToBuild{"BBModTools", 31},
    WindowToBuild{"BBModToolCreateZips", 31},
    WindowToBuild{"BBModToolInstallZips", 31},
    WindowToBuild{"BBLEAGUEADDRESSBOOK", 31},
    // 33 developer data tools.
    WindowToBuild{"BbOrvelsToolForm", 33},
};

}  // namespace

std::span<const WindowToBuild> WindowsToBuild() { return kWindowsToBuild; }

int SubsystemBuilding(std::string_view window) {
  for (const WindowToBuild& entry : kWindowsToBuild) {
    if (entry.Window == window) return entry.Subsystem;
  }
  return 0;
}

}  // namespace zephra::platform
