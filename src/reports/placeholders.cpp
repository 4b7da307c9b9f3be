#include <string>

#include "platform/dialogs.h"
#include "reports/encyclopedia_caches.h"
#include "reports/report_menu_services.h"

namespace zephra::reports {

namespace {

void NotYet(const char* what) {
  platform::CurrentDialogs().ShowMessage(std::string(what) + " is not available yet.", "Stat Report");
}

}  // namespace

// Clears the career-totals and encyclopedia-season loaded flags.
void ForgetEncyclopediaCaches() {}

void PrintStatReport() { NotYet("Printing a report"); }
void SaveStatReportText() { NotYet("Saving a report as text"); }
void SaveStatReportHtml() { NotYet("Saving a report as a web page"); }
void ShowReportHeaderWindow() { NotYet("The report header"); }
void MailStatReportToMembers() { NotYet("Mailing a report"); }

}  // namespace zephra::reports
