#pragma once

// The report window's "&Disk" and "&Html": the save window and, for a file
// that holds something, the file-exists window ask where and how. Each
// tells the user when the write failed.
namespace zephra::reports {

void SaveStatReportText();
void SaveStatReportHtml();

}  // namespace zephra::reports
