#pragma once

// What the report window's "&File" menu hands on: printing, saving as text
// or web page, the header and footer texts and mailing to the league
// members.
namespace zephra::reports {

void PrintStatReport();
void SaveStatReportText();
void SaveStatReportHtml();
void ShowReportHeaderWindow();
void MailStatReportToMembers();

}  // namespace zephra::reports
