/*
 * Adds up one club's played schedule entries by month and lays them out as a grid, which can then
 * be turned into report text. `MonthRecordsGrid` feeds each counted game to the `Counts` of its
 * month and to the total, and `WriteRow` turns those into cells. Only overall and home figures are
 * stored; road figures are the difference. Row height carries the hidden state from the grid to
 * `MonthRecordsReport`.
 */
#include "season/archive/month_records.h"

#include <array>
#include <cmath>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/line_writer.h"

namespace zephra::season {

namespace {

constexpr std::array<const char*, kMonthRecordCols> kHeadings{
    "Team",  " Total Games", "      W", "      L", "Runs", "  Opp", "Home Games", "      W",
    "      L", "Runs",        "  Opp",   "Road Games", "      W", "      L", "Runs", "  Opp"};
constexpr int kTotalRow = 13;
// The report skips rows up to this height, so a month set to 0 drops out.
constexpr int kHiddenHeight = 10;

// Wins, losses, runs, runs allowed; the same at home.
struct Counts {
  int W = 0, L = 0, R = 0, Opp = 0, HomeW = 0, HomeL = 0, HomeR = 0, HomeOpp = 0;
  // A home game goes into both sets of figures. A 5-3 home win adds 1 to `W` and `HomeW`, 5 to `R`
  // and `HomeR`, 3 to `Opp` and `HomeOpp`.
  void Add(bool home, int runs, int against) {
    const bool won = against < runs;  // a tie is a loss
    R += runs, Opp += against;
    (won ? W : L) += 1;
    if (!home) return;
    HomeR += runs, HomeOpp += against;
    (won ? HomeW : HomeL) += 1;
  }
};

std::string Count(int n, bool blankWhenNone) { return blankWhenNone && n == 0 ? "" : std::to_string(n); }

// The two game counts and the road cells show "0" even when blanks are asked for. With 6-4 overall
// and 4-2 at home, the road cells read 4 games, 2 and 2.
void WriteRow(store::GridTable& grid, int row, const Counts& c, bool blankWhenNone) {
  const std::array<std::string, 15> cells{
      std::to_string(c.W + c.L),         Count(c.W, blankWhenNone),     Count(c.L, blankWhenNone),
      Count(c.R, blankWhenNone),         Count(c.Opp, blankWhenNone),   std::to_string(c.HomeW + c.HomeL),
      Count(c.HomeW, blankWhenNone),     Count(c.HomeL, blankWhenNone), Count(c.HomeR, blankWhenNone),
      Count(c.HomeOpp, blankWhenNone),   std::to_string(c.W + c.L - c.HomeW - c.HomeL),
      std::to_string(c.W - c.HomeW),     std::to_string(c.L - c.HomeL), std::to_string(c.R - c.HomeR),
      std::to_string(c.Opp - c.HomeOpp),
  };
  for (std::size_t i = 0; i < cells.size(); ++i) grid.Cell(row, static_cast<int>(i) + 1) = cells[i];
}

}  // namespace

std::vector<int> MonthRecordTeams() {
  std::vector<int> teams;
  for (const int t : store::kTeamNumbers) {
    if (!platform::RightTrimmed(store::Teams(t).City.Raw()).empty()) teams.push_back(t);
  }
  const auto city = [](int t) { return platform::Trimmed(store::Teams(t).City.Raw()); };
  const std::size_t n = teams.size();
  // This exchange sort does not keep equal cities in order, and clubs outside the league take part
  // before they are removed. Cities B, B, A become A with the two Bs exchanged, so filtering first
  // could list clubs of the same city differently.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i; j < n; ++j) {
      if (city(teams[i]) > city(teams[j])) std::swap(teams[i], teams[j]);
    }
  }
  std::erase_if(teams, [](int t) { return store::Teams(t).InLeague != 1; });
  return teams;
}

store::GridTable MonthRecordsGrid(int team, int width) {
  store::GridTable grid(kMonthRecordRows, kMonthRecordCols, 1);
  for (int c = 0; c < kMonthRecordCols; ++c) grid.Cell(0, c) = kHeadings[static_cast<std::size_t>(c)];
  const double first = 0.12 * width;
  // Twelve columns of one unit and three of 2.1 make 18.3. A width of 10000 gives 1200 for the
  // first column, 481 for a narrow one and 1010 for a wide one.
  const double unit = (width - first) / 18.3;
  grid.SetColWidth(0, static_cast<int>(std::lround(first)));
  for (int c = 1; c < kMonthRecordCols; ++c) {
    grid.SetColWidth(c, static_cast<int>(std::lround(c == 1 || c == 6 || c == 11 ? 2.1 * unit : unit)));
  }
  for (int m = 1; m <= 12; ++m) grid.Cell(m, 0) = narration::Names().MonthNames[m];
  grid.Cell(kTotalRow, 0) = "Total";
  // Without a valid team the month rows keep their initial height and no counts are written.
  if (!store::IsTeamNumber(team)) return grid;
  std::array<Counts, 13> months{};
  Counts total;
  const store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (!store::HasStatus(g, 'P') || (g.VisitorTeam != team && g.HomeTeam != team)) continue;
    // The months have rows 1..12 only; an entry outside them is not counted.
    if (g.Month < 1 || g.Month > 12) continue;
    const bool home = g.HomeTeam == team;
    // Index 1 holds the visitor's runs and index 2 the home club's.
    const int runs = g.Runs[home ? 2 : 1], against = g.Runs[home ? 1 : 2];
    months[g.Month].Add(home, runs, against);
    total.Add(home, runs, against);
  }
  grid.Cell(0, 0) = std::string(store::Teams(team).City.Raw());
  for (int m = 1; m <= 12; ++m) {
    WriteRow(grid, m, months[static_cast<std::size_t>(m)], true);
    // A tie is counted as a loss, so wins plus losses equal the games played and a month with only
    // ties still shows.
    const bool played = months[static_cast<std::size_t>(m)].W + months[static_cast<std::size_t>(m)].L > 0;
    grid.SetRowHeight(m, played ? grid.RowHeight(0) : 0);
  }
  WriteRow(grid, kTotalRow, total, false);
  return grid;
}

std::vector<std::string> MonthRecordsReport(const store::GridTable& grid) {
  std::vector<std::string> lines;
  for (int row = 0; row < grid.Rows(); ++row) {
    if (grid.RowHeight(row) <= kHiddenHeight) continue;
    std::string line = store::LeftPadded(grid.Cell(row, 0), 16);
    // The wide cells match the three game-count columns: 16 + 3 * 14 + 12 * 5 = 118 characters.
    for (int c = 1; c < grid.Cols(); ++c) line += store::RightJustified(grid.Cell(row, c), c == 1 || c == 6 || c == 11 ? 14 : 5);
    lines.push_back(std::move(line));
  }
  lines.emplace_back();
  return lines;
}

}  // namespace zephra::season
