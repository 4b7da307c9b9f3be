/*
 * Turns tallied roster figures into text, either as a league table that can be sorted and written
 * out as a report, or as named rows for one team. The league table only reads the tallies, so they
 * must be filled before it is built. The table and the team numbers behind its rows sit in one
 * static state, and sorting rearranges both together. The text report takes the cells in whatever
 * order the last build or sort left them.
 */
#include "reports/analysis/roster_analysis.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "narration/vocabulary/word_lists.h"
#include "platform/text_helpers.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/roster_profile.h"
#include "store/stats/teams/roster_profile_tables.h"

namespace zephra::reports {

namespace {

constexpr const char* kMoney = "###,###,###,###,###";
constexpr std::array<const char*, kRosterFigures> kRowNames{
    "Players", "SP/G", "RP", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "Age", "Payroll", "Average"};
// The city column and the 14 roster figures.
constexpr int kColumns = 15;
// The shares add up to 0.97, so the columns take 14550 of the 15000 twips.
constexpr std::array<double, kColumns> kWidthShares{0.11,  0.05,  0.062, 0.062, 0.062, 0.062, 0.062, 0.062,
                                                    0.062, 0.062, 0.062, 0.062, 0.04,  0.08,  0.07};
// Printed widths of the text report: the city, Age and Payroll, the rest.
constexpr int kCityWidth = 17;
constexpr int kWideWidth = 13;
constexpr int kNarrowWidth = 9;

// "###,###,###,###,###" forces no digit: a sum that rounds to 0 shows nothing.
std::string Money(double value) { return std::lround(value) == 0 ? "" : store::FormatNumber(value, kMoney); }

std::string Pair(int count, int games) { return std::to_string(count) + " / " + std::to_string(games); }

// The cut name serves both as the cell text and as the sort key of the team list.
std::string City(int team) { return store::Teams(team).City.Str().substr(0, 15); }

// Right-aligned in 12 characters, as the position headings stand.
std::string Right12(std::string_view text) {
  return text.size() >= 12 ? std::string(text) : std::string(12 - text.size(), ' ') + std::string(text);
}

// The generic sort's order: a number (thousands separators allowed) by
// value before any other text, texts in byte order.
struct Key {
  // Value counts only when Number is set; otherwise Text decides the order.
  bool Number = false;
  double Value = 0;
  std::string Text;
};

// Commas are dropped, and the cell is a number only if strtod then consumes all that is left.
// "1,250,000" becomes 1250000, while "5 / 140" stops at the blank and stays text, as do all the
// paired count cells.
Key KeyOf(std::string_view cell) {
  const std::string_view trimmed = platform::Trimmed(cell);
  std::string digits;
  for (char c : trimmed) {
    if (c != ',') digits += c;
  }
  Key key{false, 0, std::string(trimmed)};
  // An empty cell stays text, so in ascending order it stands after the numbers.
  if (digits.empty()) return key;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  if (end == digits.c_str() + digits.size()) key = {true, value, key.Text};
  return key;
}

// Must stay a strict order, false for equal keys, because std::stable_sort depends on it.
bool Before(const Key& a, const Key& b) {
  if (a.Number != b.Number) return a.Number;
  if (a.Number) return a.Value < b.Value;
  return a.Text < b.Text;
}

// Leading blanks that right-align the headings in the grid are removed here, so the report's
// columns are left-aligned. Text longer than the width is cut to it.
std::string Fixed(std::string_view text, int width) {
  std::string cell(platform::LeftTrimmed(text));
  cell.resize(static_cast<std::size_t>(width), ' ');
  return cell;
}

}  // namespace

// For a number that is no team, all 14 texts come back empty.
RosterFigures RosterFiguresOf(int team) {
  RosterFigures f;
  if (!store::IsTeamNumber(team)) return f;
  const store::RosterProfileTables& t = store::RosterProfile();
  const int players = t.RosterPlayerCount[team];
  f[0] = std::to_string(players);
  f[1] = Pair(t.RosterStarterCount[team], t.RosterStarts[team]);
  f[2] = Pair(t.RosterRelieverCount[team], t.RosterReliefGames[team]);
  for (int position = 2; position <= 9; ++position) {
    // Position 2 goes into entry 3 and position 9 into entry 10, after the player, starter and
    // reliever entries.
    f[static_cast<std::size_t>(position + 1)] =
        Pair(t.RosterPositionPlayers(position, team), t.RosterPositionGames(position, team));
  }
  const double payroll = static_cast<double>(t.RosterPayroll[team]);
  // Both averages need a divisor, so with no players their entries stay empty. An age total of 700
  // over 25 players gives 28.0.
  if (players > 0) f[11] = store::FormatNumber(static_cast<double>(t.RosterAgeTotal[team]) / players, "#0.0");
  f[12] = Money(payroll);
  if (players > 0) f[13] = Money(payroll / players);
  return f;
}

std::vector<int> RosterAnalysisTeams() {
  std::vector<int> teams;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  // The stable sort keeps teams with equal cut names in the order kTeamNumbers lists them.
  std::stable_sort(teams.begin(), teams.end(), [](int a, int b) { return City(a) < City(b); });
  return teams;
}

void ClearRosterProfiles() { store::RosterProfile() = store::RosterProfileTables{}; }

// The tallies are emptied first because tallying adds to what they hold. Each pass loads a team
// into side 1 and tallies it before the next load takes that side, so the two calls cannot be
// split into separate loops.
void TallyLeagueRosterProfiles(const TeamLoader& load) {
  ClearRosterProfiles();
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) continue;
    load(t, 1);
    store::TallyTeamRosterProfile(t, 1);
  }
}

RosterAnalysisState& RosterAnalysis() {
  static RosterAnalysisState state;
  return state;
}

void BuildRosterAnalysisGrid() {
  RosterAnalysisState& state = RosterAnalysis();
  state.TeamOrder = RosterAnalysisTeams();
  TeamGrid& grid = state.Grid;
  grid = TeamGrid{};
  std::vector<std::string> headings{"Team", " Players", Right12("SP/G"), Right12("RP")};
  for (int position = 2; position <= 9; ++position) {
    headings.push_back(Right12(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]));
  }
  headings.insert(headings.end(), {"   Age", "         Payroll", "           Avg"});
  grid.Cells.push_back(headings);
  for (double share : kWidthShares) grid.Widths.push_back(static_cast<int>(std::lround(share * kRosterAnalysisGridWidth)));
  for (int team : state.TeamOrder) {
    std::vector<std::string> row{City(team)};
    const RosterFigures figures = RosterFiguresOf(team);
    // The city plus 14 figures gives 15 cells, matching the headings and the widths.
    row.insert(row.end(), figures.begin(), figures.end());
    grid.Cells.push_back(row);
  }
}

void SortRosterAnalysis(int column) {
  RosterAnalysisState& state = RosterAnalysis();
  TeamGrid& grid = state.Grid;
  // A grid with fewer than two rows has no team to sort. Returning here also leaves the direction
  // alone, so an ignored click does not flip it.
  if (column < 0 || column >= grid.Cols() || grid.Rows() < 2) return;
  // One direction serves the whole table: 0 becomes 1, then 1 and 2 alternate, even when the next
  // click is on a different column.
  state.SortOrder = state.SortOrder == 1 ? 2 : 1;
  const bool ascending = state.SortOrder == 1;
  const auto col = static_cast<std::size_t>(column);
  // The row order and the team order move together.
  std::vector<std::size_t> order(static_cast<std::size_t>(grid.Rows() - 1));
  // Holds grid row numbers from 1, which keeps the heading row out of the sort.
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Key ka = KeyOf(grid.Cells[a][col]);
    const Key kb = KeyOf(grid.Cells[b][col]);
    // Descending swaps the arguments instead of negating the result. That keeps the order strict,
    // and equal rows hold their present order in both directions.
    return ascending ? Before(ka, kb) : Before(kb, ka);
  });
  std::vector<std::vector<std::string>> cells{grid.Cells[0]};
  std::vector<int> teams;
  for (std::size_t row : order) {
    cells.push_back(grid.Cells[row]);
    // Grid row 1 belongs to the first team, hence the minus one; the test keeps the index inside
    // the team list.
    if (row - 1 < state.TeamOrder.size()) teams.push_back(state.TeamOrder[row - 1]);
  }
  grid.Cells = std::move(cells);
  state.TeamOrder = std::move(teams);
}

std::vector<std::string> RosterAnalysisLines() {
  const TeamGrid& grid = RosterAnalysis().Grid;
  std::vector<std::string> lines;
  for (int row = 0; row < grid.Rows(); ++row) {
    std::string line;
    for (int col = 0; col < grid.Cols(); ++col) {
      // Columns 12 and 13 are Age and Payroll. With one city column, two wide and twelve narrow
      // ones, a line is 17 + 26 + 108 = 151 characters.
      const int width = col == 0 ? kCityWidth : (col == 12 || col == 13) ? kWideWidth : kNarrowWidth;
      line += Fixed(grid.Cell(row, col), width);
    }
    lines.push_back(line);
  }
  return lines;
}

void ViewPrintRosterAnalysis() {
  // The lines and the report kind are both in place before the report is called up.
  WriteReportFile(RosterAnalysisLines());
  Report().ReportKind = "DAILY";
  StatReportXXX();
}

// The tally comes first because the figures are read from it. Names and figures are paired by
// index, so kRowNames must keep the order in which RosterFiguresOf fills its entries.
std::vector<std::array<std::string, 2>> TallyTeamRosterAnalysis() {
  store::TallyTeamRosterProfile();
  const RosterFigures figures = RosterFiguresOf(store::Cursor().CurrentTeam);
  std::vector<std::array<std::string, 2>> rows;
  for (std::size_t i = 0; i < kRowNames.size(); ++i) rows.push_back({kRowNames[i], figures[i]});
  return rows;
}

}  // namespace zephra::reports
