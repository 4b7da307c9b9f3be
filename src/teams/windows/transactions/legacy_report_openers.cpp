/*
 * Writes one of two legacy league reports and, if that succeeds, clears ReportKind before
 * StatReportXXX runs; after a failed write nothing further is done.
 */
#include "reports/report_router.h"
#include "reports/state.h"
#include "teams/transactions/legacy_reports.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::teams {

namespace {

void ShowLegacyReport(LegacyReport report) {
  if (!WriteLegacyReport(report)) return;
  reports::Report().ReportKind = "";
  reports::StatReportXXX();
}

}  // namespace

void OpenLegacyRetirements() { ShowLegacyReport(LegacyReport::Retirements); }
void OpenLegacyRookies() { ShowLegacyReport(LegacyReport::Rookies); }

}  // namespace zephra::teams
