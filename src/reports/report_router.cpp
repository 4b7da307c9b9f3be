/*
 * Takes a finished report to the place the user chose. `StatReportXXX` reads the mode from
 * `ReportKind` and the setup, then calls the installed display, has the system open the report
 * file, or builds and opens a web page. `ReportKind` is needed until the report has been shown,
 * since the mode and the message of `OpenReportFile` depend on it; it is reset last.
 */
#include "reports/report_router.h"

#include "game/services.h"
#include "platform/dialogs.h"
#include "platform/desktop/shell_open.h"
#include "reports/html_report.h"
#include "reports/report_lines.h"
#include "reports/state.h"
#include "store/files/file_error.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

constexpr char kWebPageFile[] = "ZVQ.htm";

class NoReportDisplay : public ReportDisplay {
 public:
  void ShowReportModal() override {}
};

// One slot behind a reference, so that installing and looking up share it. It starts null, and
// `CurrentReportDisplay` then falls back to the display that does nothing.
ReportDisplay*& Installed() {
  static ReportDisplay* installed = nullptr;
  return installed;
}

// The system opens a report file with the program it keeps for the kind;
// with none, nothing would show: the user learns which file it was and
// where to have reports shown in the program's own window.
void OpenReportFile(const std::filesystem::path& file) {
  if (platform::CurrentShellOpener().Open(file)) return;
  const bool box = Report().ReportKind.compare(0, 3, "BOX") == 0;
  platform::CurrentDialogs().ShowMessage(
      "No program on this computer opened " + file.string() + ".\r\n\r\nTo see " + (box ? "box scores" : "reports") +
          " in this program's own window, choose \"Traditional\" in the list \"" + (box ? "Box" : "Reports") +
          "\" of \"Report Style\" in the game preferences.",
      "Report Not Shown");
}

void ShowWebPage() {
  ReportState& r = Report();
  // `HtmlStatReport` works after this reload and the line count set from it, so the page follows
  // the file just written and not older lines in `ReportState`.
  ReloadReportLines();
  r.HtmlLineCount = r.ReportLineCount;
  const std::filesystem::path page = store::ResolveFileName(store::Folders().LeagueFolder, kWebPageFile);
  try {
    store::WriteFileAtomically(page, HtmlStatReport());
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Stat Report");
    // Leaves before the opening step, so an older page still in the folder is not shown as this
    // report.
    return;
  }
  OpenReportFile(page);
}

}  // namespace

ReportDisplay& CurrentReportDisplay() {
  static NoReportDisplay fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

// The display is not owned here: it must outlive its installation. Passing null brings back the
// fallback.
void InstallReportDisplay(ReportDisplay* display) { Installed() = display; }

int ReportOutputMode() {
  const std::string& kind = Report().ReportKind;
  // A kind shorter than three characters simply compares unequal; starting at position 0 cannot
  // throw.
  const bool box = kind.compare(0, 3, "BOX") == 0;
  return box ? store::Setup().BoxReportStyleChoice : store::Setup().ReportStyleChoice;
}

void StatReportXXX() {
  ReportState& r = Report();
  // Repainting is blocked and auto play stopped before anything is shown, because the modal
  // display returns only once it is closed. The window flags are cleared first as well, so each
  // report starts from the same state. A mode outside 0 to 2 shows nothing, but the steps after
  // the switch still run.
  store::Screen().RefreshSkipOnce = true;
  store::Screen().RefreshBlocked = true;
  game::Services().StopAutoPlay();
  r.ReportWindowLoading = false;
  r.TabbedBoxShown = false;
  r.StatReportOpen = false;
  r.StatReportBoxMode = false;
  switch (ReportOutputMode()) {
    case 0:
      CurrentReportDisplay().ShowReportModal();
      break;
    case 1:
      OpenReportFile(ReportFilePath());
      break;
    case 2:
      ShowWebPage();
      break;
    default:
      break;
  }
  store::Screen().RefreshBlocked = false;
  r.ReportKind = "DATA";
}

}  // namespace zephra::reports
