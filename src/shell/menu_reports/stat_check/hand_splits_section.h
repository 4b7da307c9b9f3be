#pragma once

#include "shell/menu_reports/stat_check/check_writer.h"
#include "shell/menu_reports/stat_check/stat_check_totals.h"

namespace zephra::shell {

// Batting by the batter's hand and the pitcher's, from its line of 88 "-"
// to the one that closes "STRIKEOUTS".
void WriteHandSplits(CheckWriter& out, const StatCheckTotals& totals);

}  // namespace zephra::shell
