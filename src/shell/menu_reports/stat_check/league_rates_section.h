#pragma once

#include "shell/menu_reports/stat_check/check_writer.h"
#include "shell/menu_reports/stat_check/stat_check_totals.h"

namespace zephra::shell {

// The report's first section: league rates of the real season against the
// replay, from its opening blank line to the second " IF PO/Game " line.
void WriteLeagueRates(CheckWriter& out, const StatCheckTotals& totals);

}  // namespace zephra::shell
