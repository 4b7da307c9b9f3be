/*
 * Turns text reports into web pages: each function obtains its report's lines, puts a common head
 * in front, escapes the lines and writes the page under a fixed name. The report file is shared
 * between them. The records and all-star pages read their lines back from it, so that read must
 * come straight after their own report has run; the leader and injury pages already hold their
 * lines and also store them there.
 */
#include "reports/website/report_pages.h"

#include "reports/league/all_star_voting.h"
#include "reports/league/league_leaders.h"
#include "reports/record_report.h"
#include "reports/report_file_text.h"
#include "reports/standings_report.h"
#include "reports/website/site_page.h"
#include "store/league/address_book.h"

namespace zephra::reports {

namespace {

// Head lines 1..5 of every report page.
SitePage Opening() {
  SitePage page;
  const std::string title = Html(store::AddressBooks().LeagueTitle);
  page.Tag("<htmL>").Tag("<HEAD>").Tag("<TITLE>" + title + "</TITLE>").Tag("</HEAD>").Tag("<FONT  COLOR=BLUE>");
  return page;
}

SitePage& Body(SitePage& page) {
  return page.Tag("<FONT   FACE=COURIER NEW>").Tag("<BODY>").Tag("<PRE>").Tag("<BASEFONT FACE=COURIER NEW>");
}

// The two texts are joined with nothing between them, so `what` has to begin with its own blank,
// as in " Records".
std::string Heading(const char* what) { return "<H1>" + Html(store::AddressBooks().LeagueTitle + what) + "</H1>"; }

void LeadersPage(bool batting, const char* name, const char* what) {
  std::vector<std::string> lines = LeaderBoardLines(batting, !batting, Standings().LeagueFilter);
  // Added before the file is written, so the report file and the page both end with this rule of
  // 105 underscores.
  lines.emplace_back(105, '_');
  WriteReportFile(lines);
  SitePage page = Opening();
  page.Tag(Heading(what)).Tag("</FONT>");
  // ReportLines is used here instead of Text so that the boards' title lines become headings.
  Body(page).ReportLines(lines).Foot().Write(name);
}

void CopiedPage(const std::vector<std::string>& lines, const char* name, const char* what) {
  SitePage page = Opening();
  page.Tag(Heading(what)).Tag("</FONT>").Tag("<HR>");
  Body(page);
  for (const std::string& line : lines) page.Text(line);
  page.Foot().Write(name);
}

}  // namespace

void RecordshtmL() {
  RecordReport(1, 300);
  SitePage page = Opening();
  page.Tag("<body bgcolor=ANTIQUEWHITE>").Tag(Heading(" Records")).Tag("</FONT>").Tag("<HR>");
  Body(page);
  for (const std::string& line : ReadReportFileLines()) page.Text(line);
  page.Foot().Write("Records.htm");
}

void BattingLeadersHtml() { LeadersPage(true, "BattingLeaders.htm", " Batting Leaders"); }
void PitchingLeadersHtml() { LeadersPage(false, "PitchingLeaders.htm", " Pitching Leaders"); }

void InjuryHtml(const std::vector<std::string>& injuryLines) {
  WriteReportFile(injuryLines);
  CopiedPage(injuryLines, "injuryreport.htm", " Injury Report");
}

void AllStarHtml() {
  AllStarVotingState& votes = AllStarVotes();
  // The flag lives in shared state and may still be set from earlier use, so it is cleared before
  // the voting runs; it is not restored afterwards.
  votes.AllStarBallotOnly = false;
  SelectFilterTeams(Standings().LeagueFilter);
  AllStarVoting();
  CopiedPage(ReadReportFileLines(), "allstar.htm", " All-Star Voting");
}

}  // namespace zephra::reports
