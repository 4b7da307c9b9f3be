#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/csv_save.h"
#include "reports/team_loader.h"

// What the team reports window's controls do, without the window.
namespace zephra::reports {

// The in-league teams 1..80, 201..240 sorted by their 15-character city,
// and each one's `TeamList` text.
std::vector<int> TeamListOrder();
std::string TeamListText(int team);

enum class Activation { Skipped, Kept, Rebuilt };

// An activation of the window: re-reads the setup, re-selects the stored
// stat set and marks no game in progress; unless kept, sets the include
// boxes from the setup, rebuilds the team list, reads the league's players
// once for this opening and chooses the first team.
Activation ActivateTeamReports(const TeamLoader& load);

// A click on `TeamList` row `row`: loads that team and paints the grids and
// the game list.
void ChooseTeam(int row, const TeamLoader& load);

// `Zlist` at position `position`: the stat set (the replay set where real
// statistics are hidden), saved. The caller shows the team again.
void ChooseStatSet(int position);

// A heading click on the batter or pitcher grid: the column becomes the
// kind's sort column, saved at once so a later activation keeps it.
void SortBattersBy(int column);
void SortPitchersBy(int column);

// The include boxes into the setup, saved.
void StoreIncludeFlags();

// What "CSV" hands the CSV window: the batter grid, or for "All Teams" its
// heading row and the rows of every in-league team in team-number order,
// each team loaded once.
CsvGrid BatterCsv(const TeamLoader& load);

// The kinds ticked for team `CurrentTeam` in side 1, in box order, as the
// report file's lines.
std::vector<std::string> TeamKindLines();

// What the report window shows above a "TEAM" report: the club's name and
// season for one team, nothing for "All Teams".
void SetTeamHeadline();

// "View/Print": the report file for one team or every team of the list,
// then the report pipeline ("TEAM" or "TEAM(S)").
void ViewPrintTeamReport(const TeamLoader& load);

}  // namespace zephra::reports
