#pragma once

#include "shell/menu_reports/stat_check/check_writer.h"

namespace zephra::shell {

// `Alt4`: the regular batters' split spreads grouped by the size of their
// real split, then the lists of big and of reverse real splits, over the
// league player table.
void Alt4(CheckWriter& out);

}  // namespace zephra::shell
