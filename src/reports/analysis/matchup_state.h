#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "store/basics/grid_table.h"
#include "store/records/indexed_array.h"

// The matchup analysis: two teams side by side, each listed batter measured
// against one pitcher of the other team and each listed pitcher against one
// batter. In a game the teams are sides 1 and 2; outside one, sides 3 and 4.
namespace zephra::reports {

// The choices of the window's lists and boxes.
struct MatchupChoices {
  int DisplayType = 0;  // 0 rates of plate appearances, 1 averages
  int PitcherType = 0;  // 0 all, 1 starting, 2 relief
  int MinPa = 0;        // list indexes; 0 the dash line, no minimum
  int MinG = 0;
  int MinGS = 0;
  int MinIp = 0;
  bool HidePlayersInLineup = false;
  bool HideUnavailablePlayers = false;
};

// What one frame (0 the visitors', 1 the home team's) shows.
struct MatchupFrame {
  std::string Caption = "Choose Team";
  std::int32_t HeaderFore = 0xFFFFFF;  // 0x00BBGGRR
  std::int32_t HeaderBack = 0;
  bool GridsVisible = false;
  store::GridTable BatterGrid{1, 1, 1};
  store::GridTable PitcherGrid{1, 1, 1};
  // "Batting Vs": the other side's pitchers; "Pitching Vs": its batters.
  std::vector<std::string> OpponentPitcherEntries;
  std::vector<std::string> OpponentBatterEntries;
  // The line chosen, -1 none; the text shown when a default was chosen.
  int OpponentPitcherChoice = -1;
  int OpponentBatterChoice = -1;
  std::string OpponentPitcherText;
};

struct MatchupAnalysis {
  bool InGame = false;
  MatchupChoices Choices;
  // By side 1..4: the roster slots listed, in list order.
  store::Array1<std::vector<int>, 1, 4> BatterList;
  store::Array1<std::vector<int>, 1, 4> PitcherList;
  // By side: the slot on the other side chosen to face this side; 0 none.
  store::Array1<int, 1, 4> OpposingPitcher{};
  store::Array1<int, 1, 4> OpposingBatter{};
  std::array<MatchupFrame, 2> Frames;
  std::string AtLabel;
  // The team behind each entry of the two team lists; entry 0 (the dash
  // line) is 0.
  std::vector<int> TeamChoiceNumbers;
  // The side and team the opener had; put back on the way out.
  int OpenerSide = 1;
  int OpenerTeam = 0;
  // Lists kept while only the display type changes.
  bool KeepLists = false;
};

// The one analysis of the program: its lists and choices outlive the window.
MatchupAnalysis& Matchup();

// 2 for 1, 1 for 2, 4 for 3, 3 for 4.
constexpr int OtherSide(int side) { return side == 1 ? 2 : side == 2 ? 1 : side == 3 ? 4 : 3; }
// Sides 1 and 3 show in frame 0, sides 2 and 4 in frame 1.
constexpr int FrameOf(int side) { return side == 1 || side == 3 ? 0 : 1; }
// The side a frame shows: 1 or 2 in a game, 3 or 4 outside one.
inline int SideOfFrame(const MatchupAnalysis& m, int frame) { return frame + 1 + (m.InGame ? 0 : 2); }

}  // namespace zephra::reports
