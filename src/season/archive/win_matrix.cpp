/*
 * Counts who beat whom over the league's game scores into one flat square table, then shows that
 * table twice: as a screen grid and as text lines. `BuildWinMatrix` counts first, then settles
 * which teams get a row, and then fills the cells through `Wins`. `WinMatrixReport` takes nothing
 * from the grid. It reads the counts through `Wins` and takes the teams, cities and abbreviations
 * from the league tables as they stand when it is called.
 */
#include "season/archive/win_matrix.h"

#include <array>

#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/line_writer.h"

namespace zephra::season {

namespace {

// One more than the highest team number, so a team number serves directly as an index: wins of
// team 3 over team 5 lie at 3 * kSide + 5.
constexpr int kSide = store::kMaxTeamNumber + 1;
constexpr int kLabelWidth = 1800;
constexpr int kTeamWidth = 650;
constexpr int kSeparatorWidth = 350;

bool InLeague(int team) { return store::Teams(team).InLeague == 1; }
bool EndsDivision(int team) { return team % 10 == 0; }

// The last teams of the divisions a separator may follow; 240 closes the table.
constexpr std::array<int, 11> kSeparatedAfter{10, 20, 30, 40, 50, 60, 70, 80, 210, 220, 230};

bool Separated(int team) {
  for (const int t : kSeparatedAfter) {
    if (t == team) return true;
  }
  return false;
}

// A division is the ten numbers ending at `last`: 20 covers 11 to 20.
bool DivisionHasTeam(int last) {
  for (int t = last - 9; t <= last; ++t) {
    if (InLeague(t)) return true;
  }
  return false;
}

}  // namespace

// Both numbers are checked, because an opponent of `kSide` or more would land in the next team's
// row. The table must already have been sized by `BuildWinMatrix`.
int WinMatrix::Wins(int team, int opponent) const {
  if (team < 0 || team >= kSide || opponent < 0 || opponent >= kSide) return 0;
  return WinTable[static_cast<std::size_t>(team * kSide + opponent)];
}

WinMatrix BuildWinMatrix(bool showYears) {
  WinMatrix m;
  m.WinTable.assign(static_cast<std::size_t>(kSide * kSide), 0);
  for (const store::GameScoreRecord& score : store::League().GameScores) {
    const int v = score.Game.VisitorTeam, h = score.Game.HomeTeam;
    // The numbers become table indexes below, so a score with anything else in them is left out of
    // the count.
    if (!store::IsTeamNumber(v) || !store::IsTeamNumber(h)) continue;
    // `Runs[1]` belongs to the visitors and `Runs[2]` to the home club: 3 to 5 adds one at `h *
    // kSide + v`, and so does 4 to 4.
    const bool visitorsWon = score.Game.Runs[2] < score.Game.Runs[1];
    ++m.WinTable[static_cast<std::size_t>(visitorsWon ? v * kSide + h : h * kSide + v)];
  }
  m.MatrixRowTeams = {0};
  for (const int team : store::kTeamNumbers) {
    if (InLeague(team)) m.MatrixRowTeams.push_back(team);
    // The separator hangs on the division's last number, even when that number itself is not in
    // the league. A division without league teams adds none, and the `back()` test prevents two in
    // a row or one right after the heading.
    if (Separated(team) && DivisionHasTeam(team) && m.MatrixRowTeams.back() != 0) m.MatrixRowTeams.push_back(0);
  }
  // A separator with no division after it is dropped, as when 221 to 230 has teams and 231 to 240
  // has none. The size test keeps the heading's own 0.
  if (m.MatrixRowTeams.size() > 1 && m.MatrixRowTeams.back() == 0) m.MatrixRowTeams.pop_back();
  const int n = static_cast<int>(m.MatrixRowTeams.size());
  m.Grid = store::GridTable(n, n, 1);
  m.Grid.SetColWidth(0, kLabelWidth);
  // Rows and columns share indexes, so one pass sets the width of column r and the headings of
  // both row r and column r.
  for (int r = 1; r < n; ++r) {
    const int team = m.MatrixRowTeams[static_cast<std::size_t>(r)];
    m.Grid.SetColWidth(r, team == 0 ? kSeparatorWidth : kTeamWidth);
    if (team == 0) continue;
    const store::TeamRecord& t = store::Teams(team);
    m.Grid.Cell(r, 0) = (showYears ? std::to_string(t.Season) + " " : "") + std::string(t.City.Raw());
    m.Grid.Cell(0, r) = "   " + t.Abbreviation.Str();
  }
  for (int r = 1; r < n; ++r) {
    const int row = m.MatrixRowTeams[static_cast<std::size_t>(r)];
    for (int c = 1; c < n && row != 0; ++c) {
      const int col = m.MatrixRowTeams[static_cast<std::size_t>(c)];
      if (col == 0) continue;
      const int won = m.Wins(row, col), lost = m.Wins(col, row);
      if (row == col) {
        m.Grid.Cell(r, c) = "-";
      } else if (won + lost != 0) {
        // The mirrored cell reads the other way round: "7-5" here is "5-7" there. Pairs that never
        // met stay blank.
        m.Grid.Cell(r, c) = std::to_string(won) + "-" + std::to_string(lost);
      }
    }
  }
  return m;
}

std::vector<std::string> WinMatrixReport(const WinMatrix& m) {
  std::array<std::vector<int>, 2> groups;
  for (const int team : store::kTeamNumbers) {
    const int league = store::TeamLeagueByNumber(team);
    if (InLeague(team) && league >= 1) groups[static_cast<std::size_t>(league - 1)].push_back(team);
  }
  std::vector<std::string> lines{"Team Vs Team Report"};
  // A cell is six characters wide while both counts stay below 100, the same as the "-" cell of a
  // team against itself. The extra space after a number ending in 0 must be added in heading and
  // rows alike, or the columns after it shift.
  const auto block = [&](const std::vector<int>& rows, const std::vector<int>& cols) {
    std::string heading(17, ' ');
    for (const int c : cols) {
      heading += " " + std::string(store::Teams(c).Abbreviation.Raw()) + "  ";
      if (EndsDivision(c)) heading += " ";
    }
    lines.push_back(heading);
    for (const int r : rows) {
      std::string line = std::string(store::Teams(r).City.Raw()) + "  ";
      for (const int c : cols) {
        line += r == c ? "  -   "
                       : store::RightJustified(std::to_string(m.Wins(r, c)), 2) + "-" +
                             store::LeftPadded(std::to_string(m.Wins(c, r)), 2) + " ";
        if (EndsDivision(c)) line += " ";
      }
      lines.push_back(line);
      if (EndsDivision(r)) lines.emplace_back("  ");
    }
  };
  block(groups[0], groups[0]);
  block(groups[0], groups[1]);
  block(groups[1], groups[1]);
  block(groups[1], groups[0]);
  return lines;
}

}  // namespace zephra::season
