#pragma once

// The report window's "&File" menu commands that write the report out:
// "&Print", "&Disk", "&Html" and "&Email League Members". Each tells the
// user when it failed.
namespace zephra::reports {

void PrintStatReport();
// The save window and, for a file that holds something, the file-exists
// window ask where and how.
void SaveStatReportText();
void SaveStatReportHtml();
void EmailLeagueMembers();

}  // namespace zephra::reports
