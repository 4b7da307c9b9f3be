#pragma once

#include "shell/menu_reports/stat_check/check_writer.h"

namespace zephra::shell {

// `Alt3`: how many batters and pitchers reach each band of games played,
// real against replay, over the league player table; then the split
// listings (`Alt4`).
void Alt3(CheckWriter& out);

}  // namespace zephra::shell
