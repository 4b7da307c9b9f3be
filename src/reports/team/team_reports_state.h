#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/team/team_grid.h"

// The team reports `BBTEAMREPORTS` without their window: the choices of its
// lists and boxes, its grids and game list, and its program-wide flags.
namespace zephra::reports {

// `BattingList`'s positions and texts.
enum class BattingKind { Roster = 0, Standard = 1, LeftRight = 2, Value = 3 };
// `PitchingList`'s positions and texts.
enum class PitchingKind { Standard = 0, LeftRight = 1 };

inline constexpr std::array<const char*, 4> kBattingKindTexts{"Roster", "Standard", "L/R", "Value"};
inline constexpr std::array<const char*, 2> kPitchingKindTexts{"Standard", "L/R"};
inline constexpr std::array<const char*, 3> kStatSetTexts{"Real", "Replay", "Playoffs"};
inline constexpr std::array<const char*, 9> kIncludeTexts{
    "Roster", "Batting", "Pitching", "Batting L/R", "Pitching L/R", "Player Value",
    "Fielding", "Batting (Real vs Replay)", "Pitching (Real vs Replay)"};

// One row of the hidden daily starters grid and the game behind it.
struct DailyStartRow {
  int ScheduleGame = 0;
  int Month = 0;
  int Day = 0;
  int GameOfDay = 1;  // 1..2
  int Opponent = 0;
};

struct TeamReportsState {
  // `TeamReportsLoading`: the displays return at once while it is set.
  bool Loading = false;
  // `TeamReportsSkipActivate`: the next activation only clears it.
  bool SkipActivate = false;
  // `TeamReportsKeepOnActivate`: the next activation keeps the contents.
  bool KeepOnActivate = false;
  // The website export reads the grids sorted by name.
  bool SortByName = false;

  int StatSetChoice = 1;  // `Zlist` position + 1
  BattingKind Batting = BattingKind::Standard;
  PitchingKind Pitching = PitchingKind::Standard;
  bool AllTeams = false;        // `IncludeList` at "All Teams"
  bool PitcherBatting = true;   // `PitcherBattingCheck`
  std::array<bool, 9> Include{};  // `IncludeCheck` 0..8

  std::vector<int> TeamListNumbers;  // team behind each `TeamList` entry
  TeamGrid Batters;
  TeamGrid Pitchers;

  // The game list: `HeaderLabel`'s caption, `BoxList`'s lines and the game
  // record behind each played game's line (0 for the others).
  std::string GameListHeader;
  std::vector<std::string> BoxLines;
  std::vector<int> GameListNumbers;
  TeamGrid DailyStarts;
  std::vector<DailyStartRow> DailyStartRows;
};

TeamReportsState& TeamReports();

}  // namespace zephra::reports
