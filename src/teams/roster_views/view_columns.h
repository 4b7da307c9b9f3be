#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_helpers.h"
#include "store/records/players/player_record.h"

// The column tables of the roster grid's views and the helpers their rows
// share.
namespace zephra::teams {

struct RosterGridTable;

// One column of a view: its heading, its width in twips at the design font
// and whether it is aligned left.
struct ViewColumn {
  std::string_view Heading;
  int Width = 0;
  bool Left = false;
};

// Puts `columns` into the grid from column `first` on, and the view's
// column-2 heading.
void ApplyColumns(RosterGridTable& grid, std::string_view nameHeading, int first,
                  std::span<const ViewColumn> columns);

// Row 0 of view `tab`: headings, widths and alignments of columns 2 and up.
void FillRosterViewHeadings(int tab, RosterGridTable& grid);

// Columns 3 and up of the row of `PlayerSlot` on `CurrentSide` in view
// `tab` (not "Info").
void FillRosterViewRow(int tab, std::vector<std::string>& row);

// The position with the most real games among positions first..last (the
// first wins a tie), 10 without any.
int MostRealGamesPosition(const store::PlayerRecord& p, int first, int last);

// The position rule's corrections: 10 becomes 11 before 1973 (`preDH`),
// then 10 or 11 becomes 1 for a player with real pitching games (`pitcher`).
int CorrectedPosition(const store::PlayerRecord& p, int position, bool preDH, bool pitcher);

// The position's abbreviation, or "PR" for a designated hitter without real
// at-bats (season totals `realAtBats`) and more than 10 real steals.
std::string PositionCellText(const store::PlayerRecord& p, int position, int realAtBats);

using platform::Trimmed;

// A whole number's text; empty for 0 when `blankZero`.
std::string CountText(long value, bool blankZero = false);

// The lines against left- and right-handers of one stat set added up.
struct LineTotals {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, K = 0, RBI = 0, HBP = 0, SH = 0, SF = 0;
  int PA() const { return AB + BB + HBP + SH + SF; }
};

// His batting lines of stat set `set`, or the lines of batters against him.
LineTotals BothSplits(const store::PlayerRecord& p, int set, bool against = false);

}  // namespace zephra::teams
