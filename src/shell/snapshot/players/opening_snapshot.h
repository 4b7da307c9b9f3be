#pragma once

#include "shell/snapshot/panel_model.h"

// The "Snapshot" view of the right half: five batting and five pitching
// leader lists (one of each drawn anew at every paint), three team lists
// and the award area with the all-stars, the season's best player and
// pitcher and the manager of the year.
namespace zephra::shell {

// Writes the view into `panel`, reset beforehand, from the sort tables of
// `News()`. `panelStatSet` is the stat set the panel shows (1 real, 2
// replay); `leagueChoice` the league list's (0 both leagues).
void DisplayOpeningSnapshot(SnapshotPanel& panel, int panelStatSet, int leagueChoice);

// The drawn batting and pitching categories: their table columns.
int DrawBattingCategory();
int DrawPitchingCategory();

// The season's most valuable player of the last ballot: the best positive
// score among the first-ranked catcher to right fielder, the lower
// position on a tie; 0 for none.
int MostValuablePlayer();

// The share of wins that runs scored and allowed predict.
double ExpectedPercentage(int runsScored, int runsAllowed);

// The manager of the year's team: the best winning percentage with half
// its gain over the expected one, of the league teams the panel keeps; 0
// when that team has not won more than it lost.
int ManagerOfTheYearTeam(const SnapshotPanel& panel);

}  // namespace zephra::shell
