#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zephra::reports {

// The most report lines held; a longer report keeps its first lines and its
// last line in the last entry.
inline constexpr int kReportLineCapacity = 9999;

// The report just written and the report window's view of it.
struct ReportState {
  // The kind of the report just written; "DATA" after the router returns,
  // empty once the report window closes.
  std::string ReportKind;
  // The report file's lines as last read, 1..ReportLineCount (entry 0 stays
  // empty).
  std::vector<std::string> ReportLines = std::vector<std::string>(1);
  int ReportLineCount = 0;
  // Lines of a longer report that were not held, between entry 9998 and the
  // last line.
  int LinesLeftOut = 0;
  int HtmlLineCount = 0;
  // The user's texts put before and after web pages, saved texts and printouts.
  std::string HtmlHeaderText;
  std::string HtmlFooterText;

  // The report window.
  int ReportTopLine = 0;               // the line shown in the first row
  bool ReportWindowLoading = false;    // drawing returns at once
  bool SkipReportRefreshOnce = false;  // the next activation or draw only clears this
  bool TabbedBoxShown = false;
  bool StatReportOpen = false;
  bool StatReportBoxMode = false;  // a scroll redraw keeps the header
  bool BoxPhotosOff = false;       // the live game's box shows no photos
  // A one-team report's header: the club's name as the team reports show
  // it, and the club's own season.
  bool TeamHeaderOneTeam = false;
  std::string TeamHeaderCaption;
  int TeamHeaderSeason = 0;
  int TeamHeaderTeam = 0;  // whose logo and colours the header takes

  // The file's lines as last read from disk, and what they were read from,
  // so an unchanged file is not read again.
  std::vector<std::string> ReadLines;
  int ReadLeftOut = 0;
  std::filesystem::path ReadPath;
  std::uintmax_t ReadSize = 0;
  std::filesystem::file_time_type ReadTime{};
  unsigned ReadWriteCount = 0;
  bool LinesRead = false;
};

ReportState& Report();

// Puts the area's state back to its state at start-up.
void ResetReportsState();

}  // namespace zephra::reports
