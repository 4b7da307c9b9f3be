/*
 * Builds the league site in one pass: the index first, then the chosen pages, then the box scores.
 * The list of recent games is worked out once and serves both the index links and the box pages,
 * so the two agree. The index helpers append to one list of lines that goes to the page as markup,
 * so each helper must escape league text itself. A store::FileError from any step ends the build,
 * and nothing here removes the pages already written.
 */
#include "reports/website/site_build.h"

#include <map>

#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "reports/league/injury_report.h"
#include "reports/website/report_pages.h"
#include "reports/website/site_page.h"
#include "reports/website/team_charts.h"
#include "reports/website/team_pages.h"
#include "reports/website/web_standings.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/basics/numbers.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

constexpr int kUpcomingGames = 30;

// Neither argument is escaped here; the callers pass fixed names and texts.
std::string Link(const std::string& file, const std::string& text) { return "<A HREF=" + file + ">" + text + "</A>  "; }

void LinkRows(const WebsiteChoices& c, std::vector<std::string>& lines) {
  std::string row;
  if (c.Records) {
    lines.emplace_back("<HR>");
    lines.emplace_back("<A HREF=");
    // The target belongs to the "<A HREF=" pushed just before, so `row` must be the next line
    // added. The links that follow are appended to the same line.
    row = "Records.htm>League Record Book</A>  ";
  }
  if (c.BattingLeaders) row += Link("BattingLeaders.htm", "Batting Leaders");
  if (c.PitchingLeaders) row += Link("PitchingLeaders.htm", "Pitching Leaders");
  if (c.TeamCharts) row += Link("TeamCharts.htm", "Team Charts");
  // Pushed even when empty: with no page chosen the index gets a blank line and then a lone
  // "<HR>".
  lines.push_back(row);
  row.clear();
  if (c.InjuryReport) row += Link("injuryreport.htm", "Injury Report");
  if (c.AllStarVoting) row += Link("allstar.htm", "All-Star Voting");
  lines.push_back(row + "<HR>");
}

void RecentLines(const std::vector<RecentGame>& recent, std::vector<std::string>& lines) {
  lines.insert(lines.end(), {"<FONT  COLOR=BLUE FACE=ARIAL>", "<H1>Recent Games</H1>", "</FONT>"});
  for (const RecentGame& game : recent) {
    if (game.HasPage) {
      lines.emplace_back("<A HREF=");
      lines.push_back(BoxPageName(game.Record) + ">" + Html(game.Title) + "</A>");
    } else {
      lines.push_back(Html(game.Title));
    }
  }
  lines.emplace_back("<HR>");
}

// Three teams to a row, sorted by city; the rows run on as the site has
// always written them, each link's target on the line after "<A HREF=".
void TeamLinkGrid(std::vector<std::string>& lines) {
  const std::vector<int> teams = TeamsByCity(true);
  lines.emplace_back();
  // Carries the target and text of the latest link until the next line is pushed. The second link
  // of a row is therefore written as the first link's target and text followed by a new "<A HREF="
  // on the same line.
  std::string open;
  const int n = static_cast<int>(teams.size());
  // Gives enough rows for every team and sometimes one to spare: 7 teams give 2.83, cut to 2, plus
  // 1, so 3 rows; 9 teams give 3.5, cut to 3, plus 1, so 4 rows. The `entry > n` test skips the
  // places left over.
  const int rows = static_cast<int>(store::Int(n / 3.0 + 0.5)) + 1;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const int entry = (r - 1) * 3 + c;
      if (entry > n) continue;
      const int team = teams[static_cast<std::size_t>(entry - 1)];
      lines.push_back(open + "<A HREF=");
      const store::TeamRecord& t = store::Teams(team);
      // Padded before it is escaped, so an "&" in a name counts as one character and the columns
      // stay aligned on the screen.
      const std::string text = platform::Padded(t.City.Str() + "  " + t.ManagerName.Str(), 30);
      open = "teampage" + std::to_string(team) + ".htm>" + Html(text) + "</A>       ";
      // The third link ends its line here, and `open` is emptied so that the next row starts
      // afresh.
      if (c == 3) {
        lines.push_back(open);
        open.clear();
      }
    }
  }
  // Writes out the last link of a short row: with 8 teams the eighth is still waiting in `open`.
  lines.push_back(open + "</A>");
}

void UpcomingLines(std::vector<std::string>& lines) {
  lines.insert(lines.end(), {"<FONT  COLOR=339933 FACE=ARIAL>", "<H1>Upcoming Games</H1>", "</FONT>"});
  const store::LeagueTables& league = store::League();
  int listed = 0;
  for (int n = 1; n <= league.ScheduleCount && listed < kUpcomingGames; ++n) {
    // The schedule is indexed by the game number itself, starting at 1, while GameScores keeps
    // record n at n - 1.
    const store::ScheduleRecord& game = league.Schedule[n];
    if (!store::HasStatus(game, 'U')) continue;
    ++listed;
    // A month outside 1 to 12 gives an empty name instead of an index outside the table.
    const std::string month = game.Month >= 1 && game.Month <= 12
                                  ? std::string(narration::kMonthAbbreviations[static_cast<std::size_t>(game.Month - 1)])
                                  : std::string();
    std::string day = std::to_string(game.Day);
    if (day.size() < 2) day.insert(0, 1, ' ');
    lines.push_back(Html(month + " " + day + " " + store::Teams(game.VisitorTeam).City.Str() + " @ " +
                         store::Teams(game.HomeTeam).City.Str()));
  }
  lines.emplace_back("<HR>");
}

}  // namespace

WebsiteChoices& Website() {
  static WebsiteChoices choices;
  return choices;
}

std::vector<std::string> IndexPageLines(const WebsiteChoices& choices, const std::vector<std::string>& standings,
                                        const std::vector<RecentGame>& recent) {
  const std::string title = Html(store::AddressBooks().LeagueTitle);
  SitePage page;
  page.Tag("<htmL>").Tag("<HEAD>").Tag("<TITLE>    " + title + "</TITLE>").Tag("</HEAD>").Tag("<HR>");
  page.Tag("<FONT  COLOR=BLUE>").Tag("<body bgcolor=ANTIQUEWHITE>").Tag("<H1>" + title + "</H1>").Tag("</FONT>");
  page.Tag("<HR>").Tag("<FONT  FACE=COURIER NEW>").Tag("<BODY>").Tag("<PRE>").Tag("<BASEFONT FACE=COURIER NEW>");
  for (const std::string& line : standings) page.Text(line);
  page.Tag("");
  std::vector<std::string> lines;
  LinkRows(choices, lines);
  if (choices.GameList > 0) RecentLines(recent, lines);
  if (choices.TeamPages) TeamLinkGrid(lines);
  if (choices.UpcomingGames) UpcomingLines(lines);
  // Added with Tag because these lines hold markup and their league text is already escaped; Text
  // would show the links as plain characters.
  for (std::string& line : lines) page.Tag(std::move(line));
  page.Foot();
  return page.Lines();
}

bool BuildWebsite(const WebsiteChoices& choices, const TeamLoader& load, const platform::BusyPointer& busy) {
  try {
    // The page titles come from the address book, so it is loaded before any page is built. Team 1
    // supplies the season and the in-league flag that select it.
    store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
    const std::filesystem::path folder = WebsiteFolder();
    if (!store::Files().IsFolder(folder)) store::Files().MakeFolder(folder);
    platform::SetBusy(busy, true);

    const std::vector<std::string> standings = BuildWebStandings();
    const std::vector<RecentGame> recent = RecentGames(choices.GameList);
    SitePage index;
    // The lines are finished markup, so they are added unchanged; escaping them again would spoil
    // the tags.
    for (const std::string& line : IndexPageLines(choices, standings, recent)) index.Tag(line);
    index.Write("index.htm");

    if (choices.Records) RecordshtmL();
    if (choices.PitchingLeaders) PitchingLeadersHtml();
    if (choices.BattingLeaders) BattingLeadersHtml();
    if (choices.TeamCharts) BuildTeamCompare(load);
    // Each team is loaded once: the team pages note its injured players
    // for the injury page.
    std::map<int, std::vector<InjuredPlayer>> injured;
    if (choices.TeamPages) {
      TeamhtmL(load, [&injured, &choices](int team) {
        // InjuredOfLoadedTeam is given no data but the number, so it has to run inside this
        // callback, while that team is the one loaded.
        if (choices.InjuryReport) injured[team] = InjuredOfLoadedTeam(team);
      });
    }
    if (choices.InjuryReport) {
      InjuryHtml(InjuryReportLines([&injured, &load](int team) {
        // A team without injuries is stored with an empty list and still counts as found, so it is
        // not loaded again. When no team pages were made the map is empty, and each team asked for
        // is loaded below.
        if (const auto found = injured.find(team); found != injured.end()) return found->second;
        load(team, 1);
        return InjuredOfLoadedTeam(team);
      }));
    }
    if (choices.AllStarVoting) AllStarHtml();
    BoxScoreshtmL(recent);
  } catch (const store::FileError& failure) {
    platform::SetBusy(busy, false);
    store::ShowFileError(failure, "Create Website");
    return false;
  }
  // The user is told where to open the site; the work is over once he has read it.
  platform::Tell("Website finished!\r\n\r\n" + (WebsiteFolder() / "index.htm").string(), "Website finished!");
  platform::SetBusy(busy, false);
  return true;
}

}  // namespace zephra::reports
