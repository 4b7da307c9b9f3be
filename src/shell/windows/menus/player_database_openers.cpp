#include <array>

#include "reports/windows/database/database_openers.h"
#include "shell/database_load.h"
#include "shell/windows/menus/openers.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::shell {

namespace {
// The layouts of "Batting", "Pitching", "Fielding", "Replay vs Real
// Batting" and "Replay vs Real Pitching".
constexpr std::array<int, 5> kEntryLayouts = {1, 3, 9, 44, 45};
}  // namespace

void OpenPlayerDatabase() {
  LoadDataBase();
  reports::OpenBBVIEWDATABASE();
}

void OpenPlayerDatabaseOn(int entry) {
  if (entry > kDatabaseEntry && entry <= kLastDatabaseEntry) {
    store::Setup().DatabaseReportChoice = static_cast<std::uint8_t>(kEntryLayouts[static_cast<std::size_t>(entry - 2)]);
    store::SaveSetupFile();
  }
  OpenPlayerDatabase();
}

}  // namespace zephra::shell
