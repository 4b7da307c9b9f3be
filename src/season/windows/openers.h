#pragma once

class QWidget;

// The season's windows as the main window opens them: each opens modally
// and returns when it closes.
namespace zephra::season {

void OpenBBAUTOPLAY();
void OpenBBRULESFORM();
void OpenBBPLAYOFFS();
void OpenBbLeagueGamesSummary();
void OpenBBplayerGAMELOGS();
// The player card's game log filter; the values stay in the store.
void OpenBBGAMELOGfilter();
// The played-games archive's windows. The team logs keep their grids
// between openings from the game window and the roster screen; from the
// main menu they open with empty grids.
void OpenBBBOXSEARCH();
void OpenBbTeamVsTeam();
void OpenBbTeamVsTeamFromMenu();
void OpenBbTeamVsTeamGrid();
void OpenBBHomeAndRoadRecordsByMonth();
// The schedule editor, modally over `parent`.
void ShowScheduleEditor(QWidget* parent);

}  // namespace zephra::season
