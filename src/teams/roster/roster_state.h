#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/formulas/fatigue/recent_dates.h"
#include "store/records/indexed_array.h"

// The roster screen's program-wide state: what the window shows and the
// flags its handlers share.
namespace zephra::teams {

inline constexpr int kRosterTabCount = 19;

// The roster grid as the window shows it: row 0 of the screen is `Headings`,
// each of `Rows` a listed player whose column 0 is his roster slot.
struct RosterGridTable {
  std::vector<std::string> Headings;
  std::vector<int> Widths;  // twips, for the grid's font
  std::vector<bool> LeftAligned;  // columns aligned left; the others keep the grid's alignment
  std::vector<std::vector<std::string>> Rows;
};

struct RosterScreenState {
  bool WindowVisible = false;
  int CurrentTab = 0;  // the tab of the main strip, 0..18
  int SelectedPlayerSlot = 0;
  int CurrentSortColumn = 0;
  // The row last picked with the left button is a usage-penalty row.
  bool PickedPlayerUsageFlag = false;
  // Set while the roster date is recomputed: the saved sort is not
  // re-applied and the lineup card waits.
  bool RosterDateBusy = false;
  bool RosterEventsSuspended = false;
  bool RosterScreenLoading = false;
  bool SkipRosterHeaderRefresh = false;
  bool RosterGridFilling = false;
  bool RosterTabChanged = false;
  bool DailyDisplayHold = false;
  // The next activation only redraws the grid (after a child window).
  bool RosterQuickReturn = false;
  bool LineupDoubleClickDone = false;
  int SelectedLineupRow = 0;  // 1..10, 0 none
  // The listed rows' slots in listing order (row r at index r - 1).
  std::vector<int> ListSlotMap;
  RosterGridTable Grid;
  std::array<store::MonthDay, 4> RecentDates{};
  bool PlayoffsUnderway = false;
  int SeasonGamesPlayed = 0;
  int SeasonGamesTotal = 1;
  int PlayoffMaxGames = 0;
  // The grid's filters set by the window's lists and the manager tabs:
  // a position 1..9 (0 all), the Info view's players (0 all, 1 batters,
  // 2 pitchers) and the manager tab shown with its display-only boxes.
  int PositionFilter = 0;
  int InfoPlayersOption = 0;
  std::string ManagerTabCaption;
  int DepthListIndex = 0;
  bool DisplayOnlyPosition = false;
  bool DisplayOnlyRotationStarters = false;
  bool DisplayOnlyDailyStarters = false;
  bool DisplayOnlyRelievers = false;
  // The team list: team numbers by city, and the team of each list entry.
  std::vector<int> SortedTeams;
  std::vector<int> TeamListTeams;
};

RosterScreenState& RosterScreen();

}  // namespace zephra::teams
