#pragma once

#include <array>
#include <string>

// The "Team" tab of the roster screen: the team's leader in 21 batting and
// 21 pitching categories and a column of team and opponent figures.
namespace zephra::teams {

struct LeaderRow {
  std::string Label;
  std::string Value;  // empty without a leader
  std::string Name;   // " First Last"
};

struct TeamTabTexts {
  std::string BattingTitle;   // "Replay Batting Leaders"
  std::string PitchingTitle;
  std::array<LeaderRow, 21> Batting;
  std::array<LeaderRow, 21> Pitching;
  // Rows 0..15 of the team figures: label and value.
  std::array<std::array<std::string, 2>, 16> TeamStats;
  // False when damaged counters stopped the figures at row 8.
  bool StatsComplete = true;
  int TeamTabGames = 0;
};

// Whether a batter with `plateAppearances` may lead the rate categories.
bool QualifiesForBattingRates(int plateAppearances, int teamGames);

// Fills the tab for the side in `CurrentSide`; sets `StatSet` to 2 when
// the team has a decision, else 1. Damaged team counters are cleared in
// memory first.
TeamTabTexts BuildTeamTab();

}  // namespace zephra::teams
