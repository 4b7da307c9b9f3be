#pragma once

// The router every report ends in: the producer has written the report file
// and set `ReportKind`; the user's output mode decides where it shows.
namespace zephra::reports {

// Where mode 0 shows a report: the report window, modal. A test installs
// its own.
class ReportDisplay {
 public:
  virtual ~ReportDisplay() = default;
  // Shows the report of the report file and returns once it is closed.
  virtual void ShowReportModal() = 0;
};

// The installed display; until one is installed mode 0 shows nothing.
ReportDisplay& CurrentReportDisplay();
void InstallReportDisplay(ReportDisplay* display);

// The mode for the current `ReportKind`: the box-score mode for a kind
// beginning "BOX", the report mode otherwise. 0 the report window, 1 the
// report file opened by the system, 2 the web page "ZVQ.htm" written and
// opened.
int ReportOutputMode();

// `StatReportXXX`: shows the report just written by its mode, then leaves
// `ReportKind` "DATA" and the opening screen free to repaint. A web page
// that cannot be written is reported and not opened.
void StatReportXXX();

}  // namespace zephra::reports
