#include "reports/record_report.h"
#include "reports/report_file_text.h"
#include "reports/state.h"

namespace zephra::reports {

// The record book's text comes with the main menu's reports: until then the
// report is empty.
void RecordReport(int, int) {
  WriteReportFile({});
  Report().ReportKind = "RECORDS";
}

}  // namespace zephra::reports
