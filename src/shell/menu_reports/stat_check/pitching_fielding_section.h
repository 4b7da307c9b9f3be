#pragma once

#include "shell/menu_reports/stat_check/check_writer.h"
#include "shell/menu_reports/stat_check/stat_check_totals.h"

namespace zephra::shell {

// Pitching usage and fielding by position, from "OF Assists/G " to the
// last line of "Fielding Percentage".
void WritePitchingAndFielding(CheckWriter& out, const StatCheckTotals& totals);

}  // namespace zephra::shell
