/*
 * Sends each tab of the roster grid to the view that owns it, once for the headings and once per
 * row, and holds the helpers those views share. The views describe their columns as tables, which
 * ApplyColumns copies into a grid whose heading count is already set. Rows carry no player
 * argument: the row fillers rely on the store's cursor. The remaining helpers read a player record
 * and change nothing.
 */
#include "teams/roster_views/view_columns.h"

#include <algorithm>

#include "narration/state.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/batting_views.h"
#include "teams/roster_views/other_views.h"
#include "teams/roster_views/pitching_views.h"
#include "teams/roster_views/usage_columns.h"

namespace zephra::teams {

// Widths is written at the same index as Headings without a check of its own, so it must be at
// least as long.
void ApplyColumns(RosterGridTable& grid, std::string_view nameHeading, int first,
                  std::span<const ViewColumn> columns) {
  const std::size_t count = grid.Headings.size();
  grid.LeftAligned.resize(count, false);
  if (count > 2) grid.Headings[2] = std::string(nameHeading);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::size_t c = static_cast<std::size_t>(first) + i;
    // Columns that run past the grid's last heading are dropped.
    if (c >= count) break;
    grid.Headings[c] = std::string(columns[i].Heading);
    grid.Widths[c] = columns[i].Width;
    grid.LeftAligned[c] = columns[i].Left;
  }
}

void FillRosterViewHeadings(int tab, RosterGridTable& grid) {
  // Starts every column unaligned, so left alignment from the tab shown before does not carry
  // over.
  grid.LeftAligned.assign(grid.Headings.size(), false);
  if (IsBattingViewTab(tab)) FillBattingHeadings(tab, grid);
  if (IsPitchingViewTab(tab)) FillPitchingHeadings(tab, grid);
  if (tab == 6 || tab == 7) FillUsageHeadings(tab, grid);
  if (tab >= 8 && tab <= 10) FillOtherHeadings(tab, grid);
}

void FillRosterViewRow(int tab, std::vector<std::string>& row) {
  if (IsBattingViewTab(tab)) FillBattingRow(tab, row);
  if (IsPitchingViewTab(tab)) FillPitchingRow(tab, row);
  if (tab == 6 || tab == 7) DisplayUsageColumns(tab, row);
  // Tab 8 gets headings from FillOtherHeadings but no cells here.
  if (tab == 9 || tab == 10) FillOtherRow(tab, row);
}

int MostRealGamesPosition(const store::PlayerRecord& p, int first, int last) {
  int best = 10;
  int most = 0;
  // The range is cut to 1..9, so the 10 returned for no games cannot be mistaken for a position
  // that was found. Only a strictly higher count replaces the best, which lets the lower position
  // win a tie.
  for (int position = std::max(first, 1); position <= std::min(last, 9); ++position) {
    const int games = p.Fielding(position, 1).G;
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

int CorrectedPosition(const store::PlayerRecord& p, int position, bool preDH, bool pitcher) {
  if (preDH && position == 10 && p.Season < 1973) position = 11;
  // Tested after the 1973 rule, so a 10 that has just become 11 can still end as 1.
  if (pitcher && (position == 10 || position == 11) && p.Pitching[1].G > 0) position = 1;
  return position;
}

std::string PositionCellText(const store::PlayerRecord& p, int position, int realAtBats) {
  if (position == 10 && realAtBats == 0 && p.BattingExtra[1].SB > 10) return "PR";
  // Clamping keeps an odd position number inside the 13 abbreviations, 0..12.
  return narration::Names().PositionAbbreviations[std::clamp(position, 0, 12)];
}

std::string CountText(long value, bool blankZero) { return blankZero && value == 0 ? "" : std::to_string(value); }

LineTotals BothSplits(const store::PlayerRecord& p, int set, bool against) {
  LineTotals sum;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& l = against ? p.Against(set, hand) : p.Batting(set, hand);
    sum.AB += l.AB;
    sum.H += l.H;
    sum.Doubles += l.Doubles;
    sum.Triples += l.Triples;
    sum.HR += l.HR;
    sum.BB += l.BB;
    sum.K += l.K;
    sum.RBI += l.RBI;
    sum.HBP += l.HBP;
    sum.SH += l.SH;
    sum.SF += l.SF;
  }
  return sum;
}

}  // namespace zephra::teams
