/*
 * Stores the lines first, then the kind, since StatReportXXX gets neither as an argument and must
 * find both ready.
 */
#include "shell/menu_reports/report_show.h"

#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"

namespace zephra::shell {

void ShowReportLines(const std::vector<std::string>& lines, std::string_view kind) {
  reports::WriteReportFile(lines);
  reports::Report().ReportKind = std::string(kind);
  reports::StatReportXXX();
}

}  // namespace zephra::shell
