#pragma once

#include <array>
#include <string>

// What one fill of the roster grid works out once for every row of the
// views: the usage levels in force, the legends earned so far, the usage
// rules frame and the dates on which the shown team has played.
namespace zephra::teams {

// Lowest usage levels 0..300 with a penalty, -1 when none.
struct UsageLevels {
  int Bat = -1;
  int Pitch = -1;
  int Starts = -1;
};

// The "League Usage Rules" frame of the usage views.
struct UsageRulesFrame {
  bool Visible = false;
  std::string BattingLabel;
  std::string PitchingLabel;
  std::string StartsLabel;
  std::string ScheduledGamesLabel;
};

struct RosterViewState {
  UsageLevels InForce;  // of the row in force: playoffs or regular season
  UsageLevels Regular;  // of the regular-season row
  UsageLevels Shown{0, 0, 0};  // the levels the rules frame states
  double TeamFactor = 1;  // the shown team's usage factor
  // The legends of the rest marks, shown by the first row that earns one.
  bool RestLegend = false;
  bool CatcherRestLegend = false;
  bool ShortRestLegend = false;
  UsageRulesFrame Frame;
  // (month 1..12, day 1..31) on which the shown team has a played game.
  std::array<std::array<bool, 32>, 13> PlayedDates{};
  // The row being filled: the next date the pitcher starts ("5/12 ").
  std::string NextStartText;
};

RosterViewState& RosterViews();

// The fill's preparation for the side and team shown: season counts,
// playoff state and maximum games, the usage levels, the legends cleared,
// the team's played dates and, on a usage view, the rules frame.
void PrepareRosterViews(int tab);

// The playoff games the team can still reach: over brackets 1..5, each
// series it plays in adds 2 x the wins its round needs - 1.
int PlayoffMaxGamesOf(int team);

}  // namespace zephra::teams
