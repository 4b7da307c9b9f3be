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

// A list box: its entries and the selected one (-1 none).
struct LeaderList {
  std::vector<std::string> Entries;
  int Index = -1;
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

  // The main list shared by the three main grids (the one filled last) and
  // the batting categories.
  RankedList LeaderPlayers;
  std::array<RankedList, kBattingCategories> BatSubLeaders;
  // The grids' rows, row 0 the heading.
  std::vector<std::string> BattingGridRows;
  std::array<std::vector<std::string>, kBattingCategories> BatSubGridRows;
  // The stat set the batting grids were filled for.
  int BattingStatSet = 1;
};

LeaderBoardState& Board();

// Back to the state of a board never opened.
void ResetLeaderBoard();

}  // namespace zephra::reports
