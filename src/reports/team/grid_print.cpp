/*
 * Turns a filled team grid into printed lines and, for the batting and pitching kinds, adds a
 * totals line computed from the team's record. Grid columns get their width from the heading,
 * while the totals lines spell out the same widths by hand, so a change to one has to be made in
 * the other. PrintGrid runs the steps in order: grid lines, then the update of the team totals,
 * then the line that reads them.
 */
#include "reports/team/grid_print.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/text_helpers.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/team/team_lines.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/team_totals.h"

namespace zephra::reports {

namespace {

using store::FormatNumber;

struct PrintWidth {
  std::string_view Heading;
  int Width;
};

constexpr std::array kPrintWidths{
    PrintWidth{"B", 2},     PrintWidth{"T", 2},     PrintWidth{"CG", 3},    PrintWidth{"SF", 3},
    PrintWidth{"CS", 3},    PrintWidth{"SV", 3},    PrintWidth{"WP", 3},    PrintWidth{"BK", 3},
    PrintWidth{"2B", 4},    PrintWidth{"3B", 4},    PrintWidth{"HR", 4},    PrintWidth{"SHO", 4},
    PrintWidth{"HP", 4},    PrintWidth{"W", 4},     PrintWidth{"L", 4},     PrintWidth{"AGE", 4},
    PrintWidth{"SB", 4},    PrintWidth{"IB", 4},    PrintWidth{"SH", 4},    PrintWidth{"HBP", 4},
    PrintWidth{"ERA", 6},   PrintWidth{"OB", 6},    PrintWidth{"SLG", 6},   PrintWidth{"PCT", 6},
    PrintWidth{"IP", 6},    PrintWidth{"AVE", 6},   PrintWidth{"AVG", 6},   PrintWidth{"AVE/L", 6},
    PrintWidth{"AVG/L", 6}, PrintWidth{"AVG/R", 6}, PrintWidth{"AVE/R", 6}, PrintWidth{"OB/L", 6},
    PrintWidth{"OB/R", 6},  PrintWidth{"SLG/L", 6}, PrintWidth{"SLG/R", 6}, PrintWidth{"RC/L", 6},
    PrintWidth{"RC/R", 6},  PrintWidth{"OPS", 7},   PrintWidth{"WHIP", 8},  PrintWidth{"VALUE", 12},
};
constexpr int kOtherWidth = 5;

// The match is exact and the table's keys are in upper case; a heading that is not listed gets the
// width of 5.
int WidthOf(std::string_view key) {
  const auto found = std::ranges::find(kPrintWidths, key, &PrintWidth::Heading);
  return found == kPrintWidths.end() ? kOtherWidth : found->Width;
}

// Nine blanks and the trimmed text, its last `width` characters: a short
// text in a wide column gives a shorter field.
std::string PrintCell(std::string_view cell, int width) {
  // For width 4, "12" becomes two blanks and "12", while "12345" loses its first digit and prints
  // as "2345".
  const std::string text = std::string(9, ' ') + std::string(platform::Trimmed(cell));
  const std::size_t keep = std::min(text.size(), static_cast<std::size_t>(width));
  return text.substr(text.size() - keep);
}

// A denominator of 0 prints as .000 instead of dividing.
std::string Rate(double numerator, double denominator, int width) {
  return RightIn(FormatNumber(denominator > 0 ? numerator / denominator : 0, "#.000"), width);
}

}  // namespace

void PrintGridLines(const TeamGrid& grid, std::vector<std::string>& out) {
  // The last column holds the roster slot and is not printed. Row 0, the headings, goes through
  // the same loop as the players, which lines it up with them.
  const int slotColumn = grid.Cols() - 1;
  for (int row = 0; row < grid.Rows(); ++row) {
    // Names are cut to 16 characters and padded to 18, so at least two blanks stand before the
    // first column.
    std::string line = platform::Padded(std::string(platform::Trimmed(grid.Cell(row, 0))), 16).substr(0, 16);
    PadTo(line, 18);
    for (int col = 1; col < slotColumn; ++col) {
      const std::string key = grid.HeadingKey(col);
      if (key == "HIDDEN") continue;
      line += PrintCell(grid.Cell(row, col), WidthOf(key));
    }
    out.push_back(std::move(line));
  }
}

std::string BattingTotalsLine(int team, int statSet) {
  const store::TeamRecord& t = store::Teams(team);
  store::TeamBattingLine b;
  // The team's batting is stored in two parts, by hand; the totals are the sum of both.
  for (int hand = 1; hand <= 2; ++hand) {
    const store::TeamBattingLine& l = store::TeamBatting(t, hand, statSet);
    b.AB += l.AB, b.H += l.H, b.Doubles += l.Doubles, b.Triples += l.Triples, b.HR += l.HR, b.BB += l.BB;
    b.K += l.K, b.RBI += l.RBI, b.IBB += l.IBB, b.HBP += l.HBP, b.SH += l.SH, b.SF += l.SF;
  }
  const store::TeamBattingTotals& totals = t.BattingTotals[statSet];
  const int games = statSet == 1 ? t.RealWins + t.RealLosses : t.Wins + t.Losses;
  // Hits already count one base each, so only the extra bases are added: 100 hits with 20 doubles,
  // 3 triples and 10 home runs make 100 + 20 + 6 + 30 = 156.
  const int tb = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
  const double avg = b.AB > 0 ? static_cast<double>(b.H) / b.AB : 0;
  // Sacrifice hits are left out of this divisor but do count in the plate appearances printed
  // below.
  const int onBaseDivisor = b.AB + b.BB + b.SF + b.HBP;
  const double onBase = onBaseDivisor > 0 ? static_cast<double>(b.H + b.HBP + b.BB) / onBaseDivisor : 0;
  const double slugging = b.AB > 0 ? static_cast<double>(tb) / b.AB : 0;
  std::string line;
  PadTo(line, 18);
  // The last figure adds the unrounded on-base and slugging values, so it can differ by .001 from
  // the sum of the two printed ones.
  line += RightIn(games, 5) + RightIn(b.AB + b.BB + b.HBP + b.SH + b.SF, 5) + RightIn(b.AB, 5) + RightIn(b.H, 5) +
          RightIn(b.Doubles, 4) + RightIn(b.Triples, 4) + RightIn(b.HR, 4) + RightIn(tb, 5) + RightIn(totals.R, 5) +
          RightIn(b.RBI, 5) + RightIn(b.BB, 5) + RightIn(b.K, 5) + RightIn(b.IBB, 4) + RightIn(b.SH, 4) +
          RightIn(b.SF, 3) + RightIn(totals.SB, 4) + RightIn(totals.CS, 3) + RightIn(FormatNumber(avg, "#.000"), 6) +
          RightIn(FormatNumber(onBase, "#.000"), 6) + RightIn(FormatNumber(slugging, "#.000"), 6) +
          RightIn(FormatNumber(onBase + slugging, "#.000"), 7);
  return line;
}

std::string PitchingTotalsLine(int team, int statSet) {
  const store::TeamRecord& t = store::Teams(team);
  store::TeamBattingLine a;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::TeamBattingLine& l = store::TeamOpponentBatting(t, hand, statSet);
    a.H += l.H, a.HR += l.HR, a.SH += l.SH, a.SF += l.SF, a.HBP += l.HBP, a.BB += l.BB, a.K += l.K, a.IBB += l.IBB;
  }
  const store::TeamPitchingTotals& p = t.PitchingTotals[statSet];
  const int wins = statSet == 1 ? t.RealWins : t.Wins;
  const int losses = statSet == 1 ? t.RealLosses : t.Losses;
  // Whole innings serve the innings column and the walks and hits per inning, while the earned run
  // average uses the exact thirds. With 100 outs and 40 earned runs, 33 is printed, but the
  // average is 360 / 33.33 = 10.80. Without outs the first ratio is 0 and the average divides by
  // 1.
  const long long innings = store::Int(p.Outs / 3.0);
  std::string line;
  // Starts one column later than the batting line because its first field is 4 wide, not 5; both
  // end at column 23.
  PadTo(line, 19);
  // The team's decisions stand for both games and games started, since each game has one starter.
  line += RightIn(wins + losses, 4) + RightIn(wins + losses, 5) + RightIn(p.CG, 3) +
          RightIn(FormatNumber(static_cast<double>(innings), "###0"), 6) + RightIn(a.H, 5) + RightIn(p.R, 5) +
          RightIn(p.ER, 5) + RightIn(a.HR, 4) + RightIn(a.SH, 4) + RightIn(a.SF, 3) + RightIn(a.HBP, 4) +
          RightIn(a.BB, 5) + RightIn(a.K, 5) + RightIn(a.IBB, 4) + RightIn(wins, 4) + RightIn(losses, 4) +
          Rate(wins, wins + losses, 6) + RightIn(p.Sv, 3) + RightIn(p.ShO, 4) + " " +
          RightIn(FormatNumber(innings > 0 ? static_cast<double>(a.BB + a.H) / static_cast<double>(innings) : 0, "##.000"), 7) +
          RightIn(FormatNumber(p.ER * 9 / (p.Outs > 0 ? p.Outs / 3.0 : 1.0), "#.00"), 6);
  return line;
}

// Returns true only when a totals line was added. Stat sets other than 1 and 2 end after the grid
// lines.
bool PrintGrid(const TeamGrid& grid, int printKind, int statSet, std::vector<std::string>& out) {
  PrintGridLines(grid, out);
  const int team = store::Cursor().CurrentTeam;
  // The totals are brought up to date before the lines below read the team's record, even for a
  // kind that prints no totals.
  if (statSet == 1) {
    store::ResetTeamTotals();
  } else if (statSet == 2) {
    store::TallyTeamTotals();
  } else {
    return false;
  }
  if (printKind == 1) out.push_back(BattingTotalsLine(team, statSet));
  if (printKind == 2) out.push_back(PitchingTotalsLine(team, statSet));
  return printKind == 1 || printKind == 2;
}

}  // namespace zephra::reports
