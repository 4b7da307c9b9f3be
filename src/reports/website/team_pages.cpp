/*
 * Turns a team's batter and pitcher grids into fixed-width text lines and wraps them in an HTML
 * page. TeamhtmL drives the work: it loads a team, fills and sorts the grids held in
 * TeamReports(), collects their lines with a totals line under each grid, then sends the same text
 * to the report file and to the page. Player rows and totals go through one row formatter that
 * takes widths from the grid's headings, so the columns line up. The totals fit just the Standard
 * grids, which therefore have to be filled before the totals are made.
 */
#include "reports/website/team_pages.h"

#include <array>

#include "platform/text_helpers.h"
#include "reports/report_file_text.h"
#include "reports/team/batter_grid.h"
#include "reports/team/pitcher_grid.h"
#include "reports/team/team_reports_state.h"
#include "reports/website/site_page.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

// One width and the headings that take it. The array has a fixed 17 places, so shorter lists end
// in empty views, which a lookup has to pass over.
struct WidthRule {
  int Width;
  std::array<std::string_view, 17> Headings;
};

// clang-format off
constexpr std::array<WidthRule, 7> kWidths{{
    {2, {"B", "T"}},
    {3, {"CG", "SH", "SF", "CS", "SV", "WP", "BK"}},
    {4, {"3B", "2B", "HR", "SHO", "HP", "W", "L", "AGE", "SB", "HBP"}},
    {6, {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "AVE/L", "AVG/L", "AVG/R", "OB/L", "SLG/L", "RC/L", "RC/R", "AVE/R", "OB/R", "SLG/R"}},
    {7, {"OPS"}},
    {8, {"WHIP"}},
    {12, {"VALUE"}},
}};
// clang-format on

int WidthOf(const std::string& key) {
  for (const WidthRule& rule : kWidths) {
    for (std::string_view heading : rule.Headings) {
      // Without the empty test a column with a blank heading would match the spare places of the
      // first rule and get width 2 in place of the default 5.
      if (!heading.empty() && heading == key) return rule.Width;
    }
  }
  return 5;
}

std::string Number(long long n) { return std::to_string(n); }
// A zero divisor gives 0, so a team without at bats or innings gets a printable figure instead of
// infinity or NaN.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

// Adds two partial lines field by field. The sums are narrowed back to 16 bits, so each has to
// stay within 32767. A field not listed here is not summed; a totals cell that needs one must have
// it added here first.
store::TeamBattingLine Both(const store::TeamBattingLine& a, const store::TeamBattingLine& b) {
  store::TeamBattingLine s;
  s.AB = static_cast<std::int16_t>(a.AB + b.AB);
  s.HR = static_cast<std::int16_t>(a.HR + b.HR);
  s.Triples = static_cast<std::int16_t>(a.Triples + b.Triples);
  s.Doubles = static_cast<std::int16_t>(a.Doubles + b.Doubles);
  s.H = static_cast<std::int16_t>(a.H + b.H);
  s.BB = static_cast<std::int16_t>(a.BB + b.BB);
  s.K = static_cast<std::int16_t>(a.K + b.K);
  s.RBI = static_cast<std::int16_t>(a.RBI + b.RBI);
  s.IBB = static_cast<std::int16_t>(a.IBB + b.IBB);
  s.HBP = static_cast<std::int16_t>(a.HBP + b.HBP);
  s.SH = static_cast<std::int16_t>(a.SH + b.SH);
  s.SF = static_cast<std::int16_t>(a.SF + b.SF);
  return s;
}

// A row's text: the name cut or padded to 18 and a blank, then each shown
// column's cell behind seven blanks, of which its heading's width is kept.
std::string GridRowText(const TeamGrid& grid, const std::vector<std::string>& cells) {
  std::string line = platform::Padded(std::string(platform::Trimmed(cells.empty() ? std::string() : cells[0])), 18) + " ";
  for (int col = 1; col + 1 < grid.Cols(); ++col) {
    const std::string key = grid.HeadingKey(col);
    if (key == "HIDDEN") continue;
    const std::size_t at = static_cast<std::size_t>(col);
    // A row shorter than the grid counts as having blank cells at its end, so later columns keep
    // their places.
    const std::string cell = "       " + std::string(platform::Trimmed(at < cells.size() ? cells[at] : std::string()));
    const std::size_t w = static_cast<std::size_t>(WidthOf(key));
    // Keeping the tail right-aligns the cell: "12" under "HR" becomes nine characters, of which
    // the last four, "  12", remain. The size test matters for the wide headings: an empty cell is
    // seven blanks, less than the 8 of "WHIP", and the subtraction would wrap around.
    line += cell.size() > w ? cell.substr(cell.size() - w) : cell;
  }
  return line;
}

}  // namespace

// Rows are taken in their present order, so the grid must be sorted first. The list is added to
// and not cleared, which lets TeamhtmL gather both grids and their totals in one text.
void AppendTeamGridText(const TeamGrid& grid, std::vector<std::string>& out) {
  for (const std::vector<std::string>& row : grid.Cells) out.push_back(GridRowText(grid, row));
}

// The totals stand under the columns of the "Standard" batter grid, whose
// column k always holds the same statistic whatever its heading reads.
std::string WebBattingTotalsLine(int team, const TeamGrid& batters) {
  const store::TeamRecord& t = store::Teams(team);
  const store::TeamBattingLine b = Both(store::TeamBatting(t, 1, 2), store::TeamBatting(t, 2, 2));
  const store::TeamBattingTotals& bt = t.BattingTotals[2];
  // H already counts every hit once, so a double adds one more base, a triple two and a home run
  // three: 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
  const int tb = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
  const double onBase = Ratio(b.H + b.HBP + b.BB, b.AB + b.BB + b.HBP + b.SF);
  const double slugging = Ratio(tb, b.AB);
  // Position is what ties a figure to its column: entry k prints under grid column k, and entry 0
  // is the blank name. Inserting or dropping an entry shifts every figure after it. The second
  // figure, unlike the on-base divisor, includes sacrifice hits.
  const std::vector<std::string> cells{"",
                                       Number(t.Wins + t.Losses),
                                       Number(b.AB + b.BB + b.HBP + b.SH + b.SF),
                                       Number(b.AB),
                                       Number(b.H),
                                       Number(b.Doubles),
                                       Number(b.Triples),
                                       Number(b.HR),
                                       Number(tb),
                                       Number(bt.R),
                                       Number(b.RBI),
                                       Number(b.BB),
                                       Number(b.K),
                                       Number(b.IBB),
                                       Number(b.SH),
                                       Number(b.SF),
                                       Number(bt.SB),
                                       Number(bt.CS),
                                       store::FormatNumber(Ratio(b.H, b.AB), "#.000"),
                                       store::FormatNumber(onBase, "#.000"),
                                       store::FormatNumber(slugging, "#.000"),
                                       store::FormatNumber(onBase + slugging, "#.000")};
  return GridRowText(batters, cells);
}

// Likewise under the "Standard" pitcher grid's columns; a team's starts are
// its games.
std::string WebPitchingTotalsLine(int team, const TeamGrid& pitchers) {
  const store::TeamRecord& t = store::Teams(team);
  const store::TeamBattingLine o = Both(store::TeamOpponentBatting(t, 1, 2), store::TeamOpponentBatting(t, 2, 2));
  const store::TeamPitchingTotals& p = t.PitchingTotals[2];
  const int games = t.Wins + t.Losses;
  // The rates divide by the fraction, while the innings cell shows the whole part: 100 outs print
  // as 33 but divide as 33.33.
  const double innings = p.Outs / 3.0;
  // Entries are matched to columns by position, as in the batting totals. The last one divides by
  // 1 when there are no outs, so two earned runs without an out give 18, where the Ratio cells
  // give 0.
  const std::vector<std::string> cells{"",
                                       Number(games),
                                       Number(games),
                                       Number(p.CG),
                                       store::FormatNumber(store::Int(innings), "###0"),
                                       Number(o.H),
                                       Number(p.R),
                                       Number(p.ER),
                                       Number(o.HR),
                                       Number(o.SH),
                                       Number(o.SF),
                                       Number(o.HBP),
                                       Number(o.BB),
                                       Number(o.K),
                                       Number(o.IBB),
                                       Number(t.Wins),
                                       Number(t.Losses),
                                       store::FormatNumber(Ratio(t.Wins, games), "#.000"),
                                       Number(p.Sv),
                                       Number(p.ShO),
                                       store::FormatNumber(Ratio(o.BB + o.H, innings), "#####.000"),
                                       store::FormatNumber(p.ER * 9 / (p.Outs == 0 ? 1 : innings), "#.00")};
  return GridRowText(pitchers, cells);
}

std::string TeamPageTitle(int team) {
  const store::TeamRecord& t = store::Teams(team);
  std::string title = t.City.Str();
  if (t.Nickname.Str() != title) title += " " + t.Nickname.Str();
  return title;
}

std::vector<int> TeamsByCity(bool leagueOnly) {
  std::vector<int> teams;
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (!t.City.Str().empty() && (!leagueOnly || t.InLeague == 1)) teams.push_back(team);
  }
  // The exchange sort of the site's lists, by character codes.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = i; j < teams.size(); ++j) {
      // Equal cities are not swapped with each other, but a swap with a third team can still
      // reverse them: teams 1, 2 and 3 of cities B, B and A come out as 3, 2, 1.
      if (store::Teams(teams[i]).City.Str() > store::Teams(teams[j]).City.Str()) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

void TeamhtmL(const TeamLoader& load, const std::function<void(int)>& loaded) {
  store::Cursors& cursor = store::Cursor();
  TeamReportsState& reports = TeamReports();
  // Sorts the teams outside the league too and skips them afterwards. Because the sort is not
  // stable, asking for league teams alone could change the order of two clubs of one city, and
  // with it the order of the loaded calls.
  for (int team : TeamsByCity(false)) {
    if (store::Teams(team).InLeague != 1) continue;
    load(team, 1);
    loaded(team);
    // The shared choices are set to agree with what the grids are about to hold. They are not put
    // back, so after the run they stay at set 2 and Standard, with the last team's grids.
    cursor.StatSet = 2;
    reports.StatSetChoice = 2;
    reports.Batting = BattingKind::Standard;
    reports.Pitching = PitchingKind::Standard;
    FillBatterGrid(reports.Batters, team, 2, BattingKind::Standard, reports.PitcherBatting);
    SortBatterGrid(reports.Batters, BattingKind::Standard, 0);
    FillPitcherGrid(reports.Pitchers, team, 2, PitchingKind::Standard);
    SortPitcherGrid(reports.Pitchers, 0);
    std::vector<std::string> text;
    AppendTeamGridText(reports.Batters, text);
    // The totals line reads the headings of the grid it closes, so it has to be made while that
    // grid still holds the Standard columns.
    text.push_back(WebBattingTotalsLine(team, reports.Batters));
    AppendTeamGridText(reports.Pitchers, text);
    text.push_back(WebPitchingTotalsLine(team, reports.Pitchers));
    text.emplace_back();
    // The report file is replaced for each team, so it ends up with the text of the last one.
    WriteReportFile(text);

    const std::string title = Html(TeamPageTitle(team));
    SitePage page;
    page.Tag("<htmL>").Tag("<HEAD>").Tag("<TITLE>" + title + "</TITLE></HEAD>").Tag("<FONT  COLOR=NAVY>");
    page.Tag("<body bgcolor=ANTIQUEWHITE>").Tag("<H1>" + title + "    </H1></FONT>");
    page.Tag("<H1>" + Html(store::Padded(store::Teams(team).ManagerName)) + "</H1>").Tag("<HR>");
    page.Tag("<FONT   FACE=COURIER NEW>").Tag("<BODY>").Tag("<PRE>").Tag("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
    for (const std::string& line : text) {
      // A line whose first nonblank character is a full stop becomes a rule across the page
      // instead of text.
      if (platform::LeftTrimmed(line).starts_with(".")) {
        page.Tag("<HR>").Tag("");
      } else {
        page.Text(line);
      }
    }
    // Named by team number, so two clubs of one city get separate pages.
    page.Foot().Write("teampage" + std::to_string(team) + ".htm");
  }
}

}  // namespace zephra::reports
