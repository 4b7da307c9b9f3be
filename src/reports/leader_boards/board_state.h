#pragma once

#include <array>
#include <string>
#include <vector>

#include "reports/leader_boards/ranked_list.h"

// The leader board's lists, choices and ranked lists, kept apart from its
// window so the web-site export and the quick league report drive the same
// board hidden.
namespace zephra::reports {

// The views of the tab strip `SSTab1`.
enum LeaderView { kBattingView, kBattingPlusView, kPitchingView, kPitchingPlusView, kFieldingView, kMvpView, kCustomView };
inline constexpr int kLeaderViews = 7;

inline constexpr int kMainBattingLength = 100;
inline constexpr int kBattingCategories = 36;
inline constexpr int kPitchingCategories = 36;
inline constexpr int kFieldingCategories = 12;
// The fielding positions of the tab strip `FieldingTab`, "P" .. "RF".
inline constexpr int kFieldingTabs = 9;

// A list box: its entries and the selected one (-1 none).
struct LeaderList {
  std::vector<std::string> Entries;
  int Index = -1;
};

// The boards View/Print writes; none checked until someone checks them.
struct PrintChoices {
  bool Batting = false;
  bool BattingPlus = false;
  bool Pitching = false;
  bool PitchingPlus = false;
  bool Fielding = false;
  bool MvpQuillon = false;
};

// An award race's row: the player (0 for the heading) and its line.
struct AwardRow {
  int Player = 0;
  std::string Line;
};

struct LeaderBoardState {
  LeaderList Zlist;
  // What the stat set box reads: its entry, or "Replay" under the rule
  // "Hide Real Stats".
  std::string ZlistText;
  LeaderList TEAMList;
  LeaderList PrimaryPositionList;
  LeaderList BatList;
  LeaderList PitchList;
  LeaderList FieldList;
  LeaderList SubList;
  int Tab = kBattingView;
  // Until the window's first activation no choice redisplays anything.
  bool LoadingFlag = true;

  // The batting candidates: the players of the main window's batter table,
  // in its row order, handed over by whoever opens the board.
  std::vector<int> BatterCandidates;
  // The pitching candidates, from the main window's pitcher table likewise.
  std::vector<int> PitcherCandidates;
  // The fielding position tab, 0 "P" .. 8 "RF".
  int FieldingTab = 0;
  PrintChoices Print;
  // While View/Print writes, no photo is loaded.
  bool PrintingFlag = false;
  // The category rows View/Print writes of each grid.
  int SecondaryRows = 0;

  // The main list shared by the three main grids (the one filled last) and
  // the batting categories.
  RankedList LeaderPlayers;
  std::array<RankedList, kBattingCategories> BatSubLeaders;
  // The grids' rows, row 0 the heading.
  std::vector<std::string> BattingGridRows;
  std::array<std::vector<std::string>, kBattingCategories> BatSubGridRows;
  // The stat set the batting grids were filled for.
  int BattingStatSet = 1;

  std::array<RankedList, kPitchingCategories> PitchSubLeaders;
  std::vector<std::string> PitchingGridRows;
  std::array<std::vector<std::string>, kPitchingCategories> PitchSubGridRows;

  std::array<RankedList, kFieldingCategories> FieldSubLeaders;
  std::vector<std::string> FieldingGridRows;
  std::array<std::vector<std::string>, kFieldingCategories> FieldSubGridRows;

  // The award races, row 0 the heading.
  std::vector<AwardRow> MvpGridRows;
  std::vector<AwardRow> QuillonGridRows;
};

LeaderBoardState& Board();

// Back to the state of a board never opened.
void ResetLeaderBoard();

}  // namespace zephra::reports
