#pragma once

// The operations of the button bar's buttons, as the bar runs them once
// its busy gate let the click through.
namespace zephra::shell {

void BarPlayClick();
void BarRostersClick();
void BarStandingsClick();
void BarCompareClick();
void BarTeamStatsClick();
void BarEncyclopediaClick();
void BarResetToolsClick();
void BarSetupClick();
void BarSeasonClick();

}  // namespace zephra::shell
