#pragma once

#include <string>
#include <vector>

// Mailing the report on show to the league's members.
namespace zephra::reports {

// The message text of the report file: CR LF and each line as it stands,
// every line of the file however long the report, then 12 blanks.
std::string ReportMailText();

// The addresses of the address book's members who take automatic game
// reports, in member order; empty unless one of them has a name.
std::vector<std::string> ReportMailRecipients();

// `EMAILLEAGUEMEMBERS_Click`: mails the report file to the members; the
// subject is the game's title for a box score, else "Zephra Baseball
// Report". Nothing when no member qualifies; a failed logon or send is told
// to the user. True when sent.
bool MailStatReportToMembers();

}  // namespace zephra::reports
