#pragma once

// What the report window's "&File" menu hands on: printing, saving as text
// or web page, the header and footer texts, mailing to the league members
// and the box-score page's options.
namespace zephra::reports {

void PrintStatReport();
void SaveStatReportText();
void SaveStatReportHtml();
void ShowReportHeaderWindow();
void MailStatReportToMembers();
void ShowBoxScoreInformation();

}  // namespace zephra::reports
