/*
 * Builds side 1's pitchers into a grid, one row per pitcher with games, and sorts it.
 * FillPitcherGrid lays down headings and widths first, because the column count comes from them,
 * then points the shared cursor at each slot, runs CalcPitchingLine and copies the texts it leaves
 * in StatLines into the row. The footer is worked out last, from the finished rows.
 * DisplayPitchingReport fills and then sorts, while PitcherGridSort only reorders the rows already
 * there.
 */
#include "reports/team/pitcher_grid.h"

#include <array>
#include <cctype>
#include <string_view>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/team/team_lines.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

using store::FormatNumber;
using store::Val;

constexpr int kNameWidth = 1300;

std::string Upper(std::string_view text) {
  std::string key(platform::Trimmed(text));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// The leading blanks matter: a printed column is as wide as its heading, so a longer heading gives
// its cells more room. IP, ERA and Pct get fixed texts; K, W, L and IB get one blank more than the
// other titles.
std::string StandardHeading(std::string_view title) {
  const std::string key = Upper(title);
  if (key == "IP") return "       IP";
  if (key == "ERA") return "    ERA";
  if (key == "PCT") return "     Pct";
  std::string heading = RightIn(platform::Trimmed(title), 4);
  if (platform::OneOf(std::string_view(key), {"K", "W", "L", "IB"})) heading.insert(0, " ");
  return heading;
}

// LeftRight is decided before the title is looked at, so its blank spacer column also gets 650.
int HeadingWidth(std::string_view heading, PitchingKind kind) {
  const std::string key = Upper(heading);
  if (kind == PitchingKind::LeftRight) return 650;
  if (platform::OneOf(std::string_view(key), {"IP", "ERA", "PCT"})) return 550;
  if (key == "WHIP") return 600;
  if (platform::OneOf(std::string_view(key), {"SH", "SF", "W", "L", "SV", "CG", "HR", "IB", "G"})) return 375;
  return 425;
}

void Headings(TeamGrid& grid, PitchingKind kind) {
  std::vector<std::string> headings;
  if (kind == PitchingKind::Standard) {
    const store::SetupRecord& setup = store::Setup();
    // The layout supplies 18 columns and the three fixed ones below make 21, the number of cells
    // StandardCells writes. A code outside 0..776 gives a blank title but still takes its column,
    // so the later columns don't shift.
    for (int entry = 1; entry <= 18; ++entry) {
      const int code = setup.StatColumnLayout(3, entry);
      headings.push_back(StandardHeading(code >= 0 && code <= 776 ? narration::Names().StatColumnTitles[code] : ""));
    }
    headings.insert(headings.end(), {"SHO", "  WHIP", "   ERA"});
  } else {
    // The empty heading is column 4, a spacer between the left-hand columns 1 to 3 and the
    // right-hand columns 5 to 7; LeftRightCells counts on it.
    headings = {"  Avg/L", "   Ob/L", "  Slg/L", "", "  Avg/R", "   Ob/R", "  Slg/R"};
  }
  for (const std::string& heading : headings) {
    grid.Cells[0].push_back(heading);
    grid.Widths.push_back(HeadingWidth(heading, kind));
  }
  // The hidden slot column must stay last, because SlotOf reads it from there.
  grid.Cells[0].push_back("");
  grid.Widths.push_back(0);
}

struct Against {
  int H = 0, HR = 0, BB = 0, K = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};

// Adds up the lines against both hands. The playoff set has a record of its own, so set 3 must not
// be used as an index into Against.
Against AgainstOf(int slot, int statSet) {
  Against a;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& l = statSet == 3 ? store::Sides().SidePlayoffStats(1, slot).PlayoffAgainst[hand]
                                                   : store::Sides().SidePlayers(1, slot).Against(statSet, hand);
    a.H += l.H, a.HR += l.HR, a.BB += l.BB, a.K += l.K, a.IBB += l.IBB, a.HBP += l.HBP, a.SH += l.SH, a.SF += l.SF;
  }
  return a;
}

// For sets 1 and 2 innings and earned-run average come from the texts CalcPitchingLine left, so
// that call must have run for this same slot and set. Set 3 works both out from the line itself.
void StandardCells(std::vector<std::string>& row, const store::PitchingStatLine& l, const Against& a, int statSet) {
  const store::StatLineResults& lines = store::StatLines();
  std::string innings;
  std::string era;
  if (statSet == 3) {
    // Shown as the number's text: a blank before it.
    innings = " " + FormatNumber(InningsNumber(l.Outs), "##0.0");
    era = FormatNumber(EarnedRunAverage(l), "##0.00");
  } else {
    innings = FormatNumber(Val(lines.ScratchNumberText2), "##0.0");
    era = FormatNumber(Val(lines.ScratchNumberText), "##0.00");
  }
  const int decisions = l.W + l.L;
  // The order is fixed: WriteFooter takes hits from column 5, earned runs from 7, walks from 12,
  // wins from 15 and losses from 16, so moving a cell means changing those numbers too. Percentage
  // is 0 without decisions and WHIP 0 without outs; 5 hits and 2 walks in 7 outs give 7 / 2.333 =
  // 3.000.
  const std::array<std::string, 21> cells{
      std::to_string(l.G), std::to_string(l.GS), std::to_string(l.CG), innings, std::to_string(a.H),
      std::to_string(l.R), std::to_string(l.ER), std::to_string(a.HR), std::to_string(a.SH), std::to_string(a.SF),
      std::to_string(a.HBP), std::to_string(a.BB), std::to_string(a.K), std::to_string(a.IBB), std::to_string(l.W),
      std::to_string(l.L), FormatNumber(decisions > 0 ? static_cast<double>(l.W) / decisions : 0, "#.000"),
      std::to_string(l.Sv), std::to_string(l.ShO),
      FormatNumber(l.Outs > 0 ? (a.BB + a.H) / (l.Outs / 3.0) : 0, "#####.000"), era};
  for (std::size_t i = 0; i < cells.size(); ++i) row[i + 1] = cells[i];
}

void LeftRightCells(std::vector<std::string>& row) {
  const store::StatLineResults& lines = store::StatLines();
  for (int hand = 1; hand <= 2; ++hand) {
    const int at = hand == 1 ? 1 : 5;
    row[at] = FormatNumber(Val(lines.OpponentAverageTexts[hand]), "#.000");
    row[at + 1] = FormatNumber(Val(lines.OpponentOnBaseTexts[hand]), "#.000");
    row[at + 2] = FormatNumber(Val(lines.OpponentSluggingTexts[hand]), "#.000");
  }
}

// Rates can't be summed, so they are rebuilt from totals: 10 earned runs in 90 outs give 27 * 10 /
// 90 = 3.00. LeftRight keeps a footer of full width with blank cells.
void WriteFooter(TeamGrid& grid, int team, int statSet, PitchingKind kind, long long outs) {
  grid.Footer.assign(static_cast<std::size_t>(grid.Cols()), "");
  if (kind != PitchingKind::Standard) return;
  std::vector<double> sums(static_cast<std::size_t>(grid.Cols()), 0);
  // The sums are read back from the cell texts, so this has to run after the last row is added.
  // The slot column is left out.
  for (int r = 1; r < grid.Rows(); ++r) {
    for (int c = 1; c < grid.Cols() - 1; ++c) sums[static_cast<std::size_t>(c)] += Val(grid.Cell(r, c));
  }
  const auto sum = [&](int col) { return sums[static_cast<std::size_t>(col)]; };
  for (int col = 1; col < grid.Cols() - 1; ++col) {
    const std::string key = grid.HeadingKey(col);
    std::string& cell = grid.Footer[static_cast<std::size_t>(col)];
    if (key == "ERA") {
      cell = FormatNumber(outs > 0 ? 27 * sum(7) / static_cast<double>(outs) : 0, "#####0.00");
    } else if (key == "WHIP") {
      cell = FormatNumber(outs > 0 ? 3 * (sum(5) + sum(12)) / static_cast<double>(outs) : 0, "#####.000");
    } else if (key == "G") {
      // Several pitchers share a game, so adding up their G would count it more than once. Set 1
      // takes the season length from the era row, set 2 the team's wins plus losses, and set 3
      // leaves the cell blank.
      const store::TeamRecord& t = store::Teams(team);
      if (statSet == 1) cell = std::to_string(store::EraRowClamped(t.League, t.Season).SeasonGames);
      if (statSet == 2) cell = std::to_string(t.Wins + t.Losses);
    } else if (key == "IP") {
      // Innings can't be added as decimals: 2.2 and 2.2 would make 4.4, while 8 + 8 = 16 outs are
      // 5.1.
      cell = InningsText(outs);
    } else if (key == "PCT") {
      const double decisions = sum(15) + sum(16);
      cell = FormatNumber(decisions > 0 ? sum(15) / decisions : 0, "#.000");
    } else {
      cell = SumText(sum(col));
    }
  }
}

}  // namespace

// 7 outs give "2.1", 6 outs just "2".
std::string InningsText(long long outs) {
  std::string text = std::to_string(outs / 3);
  if (outs % 3 != 0) text += "." + std::to_string(outs % 3);
  return text;
}

// The cursor is borrowed for the loop and put back afterwards, except for StatSet, which stays on
// the set just filled; PrintPitching reads it from there.
void FillPitcherGrid(TeamGrid& grid, int team, int statSet, PitchingKind kind) {
  grid = TeamGrid{};
  grid.Cells.push_back({std::string(platform::RightTrimmed(store::Teams(team).City.Raw()))});
  grid.Widths.push_back(kNameWidth);
  Headings(grid, kind);
  const int cols = grid.Cols();
  long long outs = 0;
  store::Cursors& cursor = store::Cursor();
  const store::Cursors kept = cursor;
  cursor.CurrentSide = 1;
  cursor.StatSet = statSet;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    if (!ReportsPlayer(p, team, statSet) || PartialOfListedPlayer(slot, team)) continue;
    const store::PitchingStatLine& line =
        statSet == 3 ? store::Sides().SidePlayoffStats(1, slot).PlayoffPitching : p.Pitching[statSet];
    if (line.G == 0) continue;
    std::vector<std::string> row(static_cast<std::size_t>(cols));
    row.back() = std::to_string(slot);
    row[0] = LastCommaFirst(p) + (p.Throws.Str() == "L" ? "*" : "");
    // CalcPitchingLine takes no arguments and works from the cursor, so side, stat set and slot
    // must all be set before the call.
    cursor.PlayerSlot = slot;
    store::CalcPitchingLine();
    if (kind == PitchingKind::Standard) {
      StandardCells(row, line, AgainstOf(slot, statSet), statSet);
      outs += line.Outs;
    } else {
      LeftRightCells(row);
    }
    // Tested before the row is added, or the row would match itself.
    if (grid.RepeatsEarlierRow(row)) continue;
    grid.Cells.push_back(std::move(row));
  }
  cursor = kept;
  cursor.StatSet = statSet;
  WriteFooter(grid, team, statSet, kind, outs);
}

// A column outside the grid leaves the order alone. The prefix test catches both AVG/L and AVG/R,
// while on-base and slugging columns go highest first.
void SortPitcherGrid(TeamGrid& grid, int column) {
  if (column < 0 || column >= grid.Cols()) return;
  const std::string key = grid.HeadingKey(column);
  const bool lowFirst = column == 0 || key == "ERA" || key == "WHIP" || key.starts_with("AVG");
  SortGridRows(grid, column, lowFirst);
}

// Leaves the grid untouched while the window loads or without a valid team. Sorting by name
// overrides the stored column.
void DisplayPitchingReport() {
  TeamReportsState& state = TeamReports();
  if (state.Loading) return;
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return;
  FillPitcherGrid(state.Pitchers, team, ShownStatSet(state.StatSetChoice), state.Pitching);
  if (state.SortByName) {
    SortGridRows(state.Pitchers, 0, true);
  } else {
    PitcherGridSort();
  }
}

// Each pitching kind has its own stored sort column, as the two kinds have different columns.
void PitcherGridSort() {
  TeamReportsState& state = TeamReports();
  SortPitcherGrid(state.Pitchers, store::Setup().TeamReportsPitchingSort[static_cast<int>(state.Pitching)]);
}

}  // namespace zephra::reports
