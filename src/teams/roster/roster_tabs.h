#pragma once

#include <array>
#include <string_view>

// The views of the roster screen's main tab strip and its second strip.
namespace zephra::teams {

inline constexpr std::array<std::string_view, 19> kRosterTabCaptions{
    "Batters",        "Pitchers",        "Bat L/R",        "Pitch L/R",       "Batting Real/Rep",
    "Pitch Real/Rep", "Usage Batting",   "Usage Pitching", "Info",            "Bio",
    "Notes",          "Manager",         "Manage Batters", "Manage Pitchers", "Career Batting",
    "Career Pitching", "Team",           "Team History",   "Box"};

inline constexpr std::array<std::string_view, 8> kManagerTabCaptions{
    "Lineup", "Saved Lineups", "Daily Lineups", "Daily Starters", "Rotation", "Bullpen", "Depth", "Pinch Hitters"};

enum RosterTab : int {
  kBattersTab = 0,
  kPitchersTab = 1,
  kInfoTab = 8,
  kNotesTab = 10,
  kManagerTab = 11,
  kTeamTab = 16,
  kTeamHistoryTab = 17,
  kBoxTab = 18,
};

// The grid's column count of a view and the widths of its columns 1 and 2
// (twips at the grid's design font).
struct RosterViewShape {
  int Columns = 5;
  int StatusWidth = 710;
  int NameWidth = 1560;
};

RosterViewShape ViewShape(int tab);

// Tabs that show the roster grid.
bool ShowsRosterGrid(int tab);
// Only tabs 0..5 may show the photo strip.
bool MayShowPhotoStrip(int tab);
bool IsBattingView(int tab);
bool IsPitchingView(int tab);

}  // namespace zephra::teams
