#pragma once

#include <string>
#include <vector>

// The draft window's list of free agents: what its filters hold, the grid
// the last rebuild made (`DisplayAgents`, declared with the pool loader) and
// its sort, kept here so the list is built and tested without a window.
namespace zephra::teams {

// The filter values kept only by the window's controls; the list indexes
// the draft log and the setup record keep are read from there.
struct PoolFilters {
  std::string PlayerListText = "All Players";  // the position filter's caption, the name column's header
  std::string AbbrevText;                       // prefix of the original team's abbreviation
  std::string SearchText;                       // prefix of "Last,First"
  std::string FirstYearText;
  std::string LastYearText;
  bool OriginalTeamCheck = false;
  bool AgeCheck = true;
  bool WarCheck = true;
  bool RatingCheck = true;
  bool SalaryCheck = true;
  bool ComboSearch = false;
};

// Row 0 holds the headers; rows 1.. one player each, column 0 his number.
// Widths are the design widths in twips; 0 hides a column.
struct PoolGrid {
  std::vector<std::vector<std::string>> Rows;
  std::vector<int> Widths;
  // `NotAllPlayersDisplayedLabel`: the count or the overflow notice.
  std::string Label;
  bool LabelShown = false;
  int UsageMinimum = 0;

  int PlayerAt(int row) const;  // 0 for the header row or a row past the end
};

inline constexpr int kPoolDisplayLimit = 5000;
inline constexpr char kPoolOverflowText[] =
    " Narrow your search, not all free agents displayed. Maximum display is 5000 players. ";

struct PoolListState {
  PoolFilters Filters;
  bool RefreshRequested = false;  // set by "Refresh": with Combo Search only it rebuilds
  std::vector<int> Results;          // `PoolResults`, in scan order
  std::vector<int> PreviousResults;  // `PreviousPoolResults`
  int SortColumn = 0;
  int SortOrder = 0;  // 1 ascending, 2 descending
  PoolGrid Grid;
};

PoolListState& PoolList();
void ResetPoolList();

// The per-player figures the list shows are worked out once per pool load;
// the pool loader forgets them.
void ForgetPoolValues();

// `HeaderGrid` click on `column`: sorts by it ("Salary" by the hidden raw
// column to its left), a new column descending first, the same one turned over.
void PoolHeaderClick(int column);

// Sorts rows 1.. by `column` in `order` (1 ascending, 2 descending): texts
// that read as numbers by their value, before the others by their text.
void SortPoolGrid(PoolGrid& grid, int column, int order);

// "View/Print": the visible columns as fixed-width lines, headers first.
std::vector<std::string> PoolReportLines(const PoolGrid& grid);

}  // namespace zephra::teams
