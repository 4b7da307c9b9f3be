#include "shell/menu_reports/stat_check/league_stat_check.h"

#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "shell/menu_reports/stat_check/check_writer.h"
#include "shell/menu_reports/stat_check/games_played_section.h"
#include "shell/menu_reports/stat_check/hand_splits_section.h"
#include "shell/menu_reports/stat_check/league_rates_section.h"
#include "shell/menu_reports/stat_check/pitching_fielding_section.h"
#include "shell/menu_reports/stat_check/stat_check_totals.h"
#include "shell/menus/media_entries.h"
#include "store/files/file_error.h"

namespace zephra::shell {

void LeagueStatCheck() {
  if (!DeveloperModeAvailable()) return;
  const StatCheckTotals totals = SumStatCheckTotals();
  CheckWriter out;
  out.RealGames = totals.Set[kRealSet].TeamGames;
  out.ReplayGames = totals.Set[kReplaySet].TeamGames;
  WriteLeagueRates(out, totals);
  WriteHandSplits(out, totals);
  WritePitchingAndFielding(out, totals);
  Alt3(out);
  // Lines whose divisor was 0 are left out; the reader learns how many.
  if (out.Skipped() > 0) out.Line("Lines not computed:" + CountText(out.Skipped()));
  try {
    reports::WriteReportFile(out.Out().Lines());
  } catch (const store::FileError&) {
    // A report file that cannot be written is shown as it was.
  }
  reports::StatReportXXX();
}

}  // namespace zephra::shell
